// The parts shop: its catalogue, stand, cameras and screen.

#include "content/workshop/parts_trade.h"

#include "content/models/icons.h"
#include "content/workshop/marks.h"
#include "content/workshop/project_cars.h"
#include "content/workshop/showroom_screen.h"
#include "game/core/linker.h"
#include "game/workshop/cars/root_element.h"
#include "game/workshop/shop/shop_parts_car.h"

namespace {

// Leaves room for the picture of 84 and for the name plate, 48 + 30 = 78.
constexpr float kRowHeight = 96;
constexpr float kViewReach = 1.3f; // of the way from the stand to its viewpoint, so that a whole bumper shows

// Whatever is neither hood nor front bumper counts as the rear bumper, which holds for offers, as
// their parts come from a list of those three.
DetalType KindOf(CarPart part) {
    if (part == CarPart::Hood) return DetalType::HoodFront;
    return part == CarPart::FrontBumper ? DetalType::BamperFront : DetalType::BamperBack;
}

// It stands on the stand by its middle, whatever its hinge, in a paint of its own.
TemplatePtr DisplayCopy(const PartOffer& offer, int car) {
    const CarPiece& piece = CarModel::Of(kProjects[car].style).Piece(offer.part, offer.variant);
    const Vec3 middle = piece.box.Center();
    // The builder keeps its own model, key and offset, because the offer belongs to a list that
    // PartsCatalogue drops after its loop. The offset centres the model and sets its lowest point
    // at height 0: a box from -0.2 to 0.4 in height is lifted by 0.2.
    const auto build = [model = CarLook::Of(kProjects[car].paint).Dress(piece.model), key = offer.Key(),
                        at = Vec3(-middle.x, -piece.box.min.y, -middle.z)](Object& root) {
        const Ref<RootElement> part = root.Add<RootElement>();
        part->shop = true;
        // The same key as the real variant bears in the workshop, without the car's number.
        part->key = key;
        part->meshRenderer = root.AddChild("Model", at)->Add<MeshRenderer>(model);
    };
    return Template::Make(fmt::format("Shop{}", offer.KeySave(car)), build);
}

// Makes the row's widgets and links them to its ShopHelper. The texts and picture stay unset until
// AddList calls SetData.
Ref<ShopHelper> AddRow(const Pane& list, const DataParts::DataPartsCar& row) {
    const Pane pane = list.ListRow(fmt::format("{}Row", row.keySave)).Height(kRowHeight);
    const Ref<ShopHelper> widget = pane->Add<ShopHelper>();
    widget->button = pane;
    widget->frameSelect = pane.Part("Selection");
    widget->icon = pane.Picture("Icon").Size(Vec2(84));
    widget->icon->keepAspect = true;
    const Pane plate = pane.Group("NamePlate").Grow().Column(0);
    widget->nameText =
        plate.Label("Name").FontSize(Theme::kSmallText).Height(48); // two lines, for long names
    widget->priceText = plate.Label("Price").Tinted(Palette::kMoneyText).Height(30);
    return widget;
}

// Reads shop->data, so the catalogue must be in place before. Tabs, columns and row lists are
// added in car order, so that one car number finds them all.
void AddList(const Pane& screen, Ref<ShopPartsCar> shop) {
    AddCarTabs(screen.Part("Parts"), shop);
    // AddCarTabs adds its row after what the pane already holds, so it has to be moved up.
    screen.Part("Parts").Part("Tabs")->SetSiblingIndex(1); // under the title
    for (int car = 0; car < DataParts::kCars; ++car) {
        const Pane tab =
            screen.Part("List").Content().Group(fmt::format("Car{}Parts", car)).Column().Inactive();
        shop->carsParts.push_back(tab);
        // This reference holds until the next emplace_back, which comes with the next car.
        auto& rows = shop->uiDataParts.emplace_back().shopPartsDataUi;
        // The index starts again at 0 for every car, so it is a place in that car's list and not
        // in the whole catalogue.
        for (int index = 0; const DataParts::DataPartsCar& row : shop->data.Of(car)) {
            rows.push_back(AddRow(tab, row));
            rows.back()->SetData(row.icon, row.keySave, row.keyTranslate, index++, row.price);
        }
    }
}

void AddShop(const DayScene& scene, DataParts catalogue) {
    const Ref<ShopPartsCar> shop = scene.linker->shopPartsCar =
        Object::Create("PartsShopScreen")->Add<ShopPartsCar>();
    shop->data = std::move(catalogue);
    const Ref<Object> stand = scene.town->Require("PartsStand");
    shop->spawnPoint = stand->AddChild("Stand", {}, Euler(0, 180, 0)); // its front to the camera
    AddZone(scene.town->Require("PartsShopZone"), "Zone", "engine")->Add<ShopTrigger>();
    const Vec3 eye = scene.town->Require("PartsShopCamera")->Position();
    // The camera keeps its direction from the stand but moves back: a viewpoint 3 m off becomes
    // one at 3.9 m.
    AddShowroomCameras(
        *shop, ShowroomViewOf(*stand, stand->Position() + (eye - stand->Position()) * kViewReach, 0.3f));

    const Pane screen = AddShowroomScreen(scene, shop, "PartsShopPanel", "SignPartsShop", "Parts");
    shop->shopPartsPanel = screen;
    scene.ui->shopPartsMoneyText = screen.Part("Money");
    // This button spends nothing yet; it opens the confirmation, from which BuyPart is called.
    const Pane buy = screen.Part("Actions")
                         .Button("BuyPartButton", Style::Money)
                         .WithIcon("cash")
                         .Size({280, 72})
                         .OnClick({shop, &ShopPartsCar::OpenConfPanel});
    // One pane gives both the button and the text that shows its price.
    shop->buyBtn = buy;
    shop->buyBtnPriceText = buy;
    const Pane confirmation =
        AddShowroomConfirmation(screen, shop->screenDim, {shop, &ShopPartsCar::CloseConformationPanel},
                                {shop, &ShopPartsCar::BuyPart});
    shop->conformationPanel = confirmation;
    shop->priceConfText = confirmation.Part("Price");
    // Comes last, since it needs both the filled catalogue and the finished screen.
    AddList(screen, shop);
}

} // namespace

DataParts PartsCatalogue() {
    DataParts catalogue;
    for (int car = 0; car < DataParts::kCars; ++car) {
        for (const PartOffer& offer : PartOffers(car)) {
            const auto icon = std::make_shared<Sprite>(Sprite{
                ModelIcons::Part(kProjects[car].style, offer.part, offer.variant, kProjects[car].paint)});
            // The save key tells the cars apart, SportHood0 from SportHood1, while both share the
            // key PartSportHood.
            catalogue.Of(car).push_back({offer.price, icon, offer.KeySave(car), offer.Key(),
                                         DisplayCopy(offer, car), KindOf(offer.part)});
        }
    }
    return catalogue;
}

void AddPartsTrade(const DayScene& scene) {
    const DataParts catalogue = PartsCatalogue();
    // AddShop takes its catalogue by value and moves that copy into the shop, so AddInventory
    // still gets a full one, with the same pictures and keys.
    AddShop(scene, catalogue);
    AddInventory(scene, catalogue);
}
