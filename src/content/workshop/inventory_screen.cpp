// The store room's panel of bought parts, and what puts those parts back on their cars at the start.

#include "content/screens/hud.h"
#include "content/workshop/marks.h"
#include "content/workshop/parts_trade.h"
#include "engine/physics/contacts.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/workshop/cars/root_element.h"
#include "game/workshop/shop/inventory_controller.h"
#include "game/workshop/shop/shop_manager.h"

namespace {

constexpr float kPanelWidth = 640, kListHeight = 400, kRowHeight = 96;

// Shows a button of the HUD while the player stands in the trigger on its object.
class ZoneButton final : public Component, public TriggerListener {
public:
    // Keeps a reference to a button that lives elsewhere in the UI. The component itself goes on
    // the object with the trigger, since that is where the enter and exit calls arrive.
    explicit ZoneButton(Ref<Object> button) : button_(button) {}

private:
    // The button is built visible, so it is hidden here until the player walks into the zone.
    void OnStart() override { button_->SetActive(false); }
    void OnTriggerEnter(Collider& other) override { Show(other, true); }
    void OnTriggerExit(Collider& other) override { Show(other, false); }
    void Show(const Collider& other, bool shown) {
        // Other colliders are ignored, so a loose tool that rolls in or out neither shows nor
        // hides the button.
        if (IsPlayer(other)) button_->SetActive(shown);
    }

    Ref<Object> button_;
};

// Ties a new row's parts to an InventoryParts and returns it for the caller to fill in. The key
// serves here just to name the row.
Ref<InventoryParts> AddRow(const Pane& tab, std::string_view keySave) {
    const Pane row =
        tab.Card(fmt::format("{}Row", keySave)).Height(kRowHeight).Row().Padding({Theme::kGap, 0});
    const Ref<InventoryParts> widget = row->Add<InventoryParts>();
    widget->icon = row.Picture("Icon").Size(Vec2(84));
    widget->icon->keepAspect = true;
    widget->nameText = row.Label("Name").Grow();
    widget->statusText = row.Label("Status").Quiet().Width(180).Align(TextAnchor::MiddleRight);
    widget->spawnButton =
        row.Button("BringButton", "InventoryBring", Style::Primary).WithIcon("package-down").Width(200);
    return widget;
}

void AddPanel(const DayScene& scene, Ref<InventoryController> store) {
    const Pane dialog =
        Pane(scene.ui->object).Dialog("InventoryPanel", "InventoryTitle", kPanelWidth).Fading().CoversPlay();
    store->inventoryUi = dialog;
    dialog.Part("CloseButton").OnClick({store, &InventoryController::CloseInventory});
    const Pane content = dialog.Content();
    AddCarTabs(content, store);
    const Pane list = content.ScrollList("List").Height(kListHeight);
    std::vector<Pane> tabs;
    // One hidden column for each car, in the order of the car index. `tabs` and layoutCar grow
    // together, so the same index finds the same column in both.
    for (int car = 0; car < DataParts::kCars; ++car) {
        tabs.push_back(list.Content().Group(fmt::format("Car{}Parts", car)).Column().Inactive());
        store->layoutCar.push_back(tabs.back());
    }
    // Rows are asked for after this function has returned, so the lambda keeps its own copy of the
    // panes. A car index outside the list makes at() throw.
    store->addRow = [tabs](int car, std::string_view keySave) { return AddRow(tabs.at(car), keySave); };
}

} // namespace

void AddInventory(const DayScene& scene, const DataParts& catalogue) {
    const Ref<InventoryController> store = scene.linker->inventoryController =
        Object::Create("InventoryScreen")->Add<InventoryController>();
    store->data = catalogue;
    // Needs the parts of two cars in boughtParts, so AddProjectCars must have run. With fewer,
    // at() throws here.
    store->firstDataParts = scene.boughtParts.at(0);
    store->secondDataParts = scene.boughtParts.at(1);
    AddPanel(scene, store);

    // Among the buttons of what the player may do here, so that it stands beside the one that takes a part.
    const Pane button =
        Pane(scene.ui->playPanel)
            .Part("ContextButtons")
            .RoundButton("InventoryButton", "package-variant", Style::Primary, kContextButtonSize)
            .OnClick({store, &InventoryController::OpenInventory});
    // The zone is what brings up the button made above, and the button in turn opens the panel.
    AddZone(scene.town->Require("InventoryZone"), "Zone", "package-variant")->Add<ZoneButton>(button);

    const Ref<ShopManager> restorer = store->object->Add<ShopManager>();
    // Adds one entry to itemShops per car and keeps the order of both the cars and their parts, so
    // the indices match those of boughtParts.
    for (const std::vector<Ref<RootElement>>& parts : scene.boughtParts) {
        // The reference is used up within this pass. The next emplace_back may move the entries,
        // so it must not be kept for longer.
        auto& details = restorer->itemShops.emplace_back().details;
        for (const Ref<RootElement>& part : parts) details.push_back(part->object);
    }
}
