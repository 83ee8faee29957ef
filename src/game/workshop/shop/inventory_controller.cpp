/*
 * Keeps the inventory's rows in step with the save file and fetches a chosen part for the player.
 * Each opening looks for new purchases and asks addRow for a row for each. A row finds its part
 * again by car id and place in the catalogue, so catalogue and part lists have to share one order.
 * The fetch itself goes by the current tab.
 */
#include "game/workshop/shop/inventory_controller.h"

#include "engine/storage/save_file.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/root_element.h"
#include "kits/translation/translated_label.h"

namespace {

constexpr float kAhead = 2.5f, kAbove = 1.3f; // m from the player's feet

InventoryController& Inventory() { return *Linker::instance()->inventoryController; }

bool IsInstalled(const RootElement& part, int car) {
    // A part with the key "Hood" on car 1 has the entry "InstalledHood1".
    return SaveFile::Has(fmt::format("Installed{}{}", part.key, car));
}

} // namespace

void InventoryParts::SetData(SpritePtr sprite, int indexData, std::string_view keyTranslate, int idData) {
    icon->sprite = std::move(sprite);
    index = indexData;
    TranslatedLabel::Bind(*nameText, keyTranslate);
    id = idData;
}

void InventoryParts::OnStart() {
    spawnButton->clicked += {this, &InventoryParts::Spawn};
    // Uses the id and index from SetData, which therefore has to come first. The row looks at the
    // save only here, and a null part counts as not installed.
    const Ref<RootElement> part = Inventory().PartsOf(id).at(index);
    const bool installed = part && IsInstalled(*part, id);
    spawnButton->object->SetActive(!installed);
    statusText->object->SetActive(installed);
    if (!installed) return;
    TranslatedLabel::Bind(*statusText, "InstalledDetail");
    statusText->color = kWhite;
}

void InventoryParts::Spawn() {
    Inventory().TeleportDetailToCar(index);
    // Nothing here turns the button on again, so a row brings its part out once.
    spawnButton->SetInteractable(false);
}

void InventoryController::OnStart() { ShowTab(true); }

void InventoryController::OpenInventory() {
    Linker::instance()->uiManager->StatusBanner(true);
    FadePanel(inventoryUi, true);
    CheckedBuy();
}

void InventoryController::CloseInventory() {
    Linker::instance()->uiManager->StatusBanner(false);
    FadePanel(inventoryUi, false);
}

void InventoryController::ShowTab(bool shown) {
    layoutCar.at(_indexCar)->SetActive(shown);
    _selectors.at(_indexCar)->SetActive(shown);
}

void InventoryController::ChangeCar(int index) {
    // The old tab has to be hidden before the index changes, since ShowTab acts on the current
    // one.
    ShowTab(false);
    _indexCar = index;
    ShowTab(true);
}

void InventoryController::CheckedBuy() {
    for (int car = 0; car < DataParts::kCars; ++car) {
        const auto& rows = data.Of(car);
        std::vector<std::string>& listed = ListedOf(car);
        for (int i = 0; i < std::ssize(rows); ++i) {
            if (!SaveFile::Has(DataParts::PurchaseKey(rows[i].keySave)) ||
                std::ranges::count(listed, rows[i].keySave))
                continue;
            addRow(car, rows[i].keySave)->SetData(rows[i].icon, i, rows[i].keyTranslate, car);
            listed.push_back(rows[i].keySave);
        }
    }
}

void InventoryController::TeleportDetailToCar(int index) {
    const Ref<RootElement> part = PartsOf(_indexCar).at(index);
    const Object& player = *Linker::instance()->playerRoot->object;
    // The part is placed before it wakes, with the same rotation whichever way the player faces.
    part->object->SetPose({player.Position() + player.Forward() * kAhead + player.Up() * kAbove, Quat()});
    part->object->SetActive(true);
}
