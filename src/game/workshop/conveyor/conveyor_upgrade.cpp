/*
 * Describes each upgrade track as a row of member pointers, so that loading, paying, raising and
 * display share one code path. A purchase runs in three steps: Pay checks and takes the money, the
 * track's effect is applied, and Raise saves the new level and steps the price. Only levels are
 * saved; on start InitLevels rebuilds prices and effects from them. The panel's widgets belong to
 * the HUD, and InitBtn points them at one line.
 */
#include "game/workshop/conveyor/conveyor_upgrade.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/save_file.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/parking_controller.h"
#include "game/workshop/conveyor/storage_conveyor.h"
#include "kits/translation/translated_label.h"

// A track without a slider holds null there, which UpdateBtnInfo checks for. Its button and text
// are used unchecked.
struct ConveyorUpgrade::Track {
    std::string_view name;
    int highestLevel;
    int ConveyorUpgrade::* level;
    float ConveyorUpgrade::* price;
    void (ConveyorUpgrade::*purchase)();
    Ref<Button> UiManager::* button;
    Ref<Label> UiManager::* text;
    Ref<Slider> UiManager::* slider;
};

using Self = ConveyorUpgrade;
using Ui = UiManager;
// clang-format off
const Self::Track Self::kCar{"Car", 4, &Self::levelCar, &Self::priceCar, &Self::UpgradeCar,
                             &Ui::carUpgradeBtn, &Ui::carUpgradeText, nullptr};
// Four levels for four stages: each level switches on the bot at one index of pointsMove, and a
// fifth would be out of its range.
const Self::Track Self::kBot{"Bot", 4, &Self::levelBot, &Self::priceBot, &Self::UpgradeBot,
                             &Ui::botUpgradeBtn, &Ui::botUpgradeText, &Ui::botUpgradeSlider};
const Self::Track Self::kParking{"Parking", 5, &Self::levelParking, &Self::priceParking, &Self::UpgradeParking,
                                 &Ui::parkingUpgradeBtn, &Ui::parkingUpgradeText, &Ui::parkingUpgradeSlider};
const Self::Track Self::kStorage{"Storage", 5, &Self::levelStorage, &Self::priceStorage, &Self::UpgradeStorage,
                                 &Ui::storageUpgradeBtn, &Ui::storageUpgradeText, &Ui::storageUpgradeSlider};
const Self::Track Self::kIncome{"Income", 5, &Self::levelIncome, &Self::priceIncome, &Self::UpgradeIncome,
                                &Ui::incomeUpgradeBtn, &Ui::incomeUpgradeText, &Ui::incomeUpgradeSlider};
// clang-format on
const std::array<const Self::Track*, 5> Self::kTracks{&kCar, &kBot, &kParking, &kStorage, &kIncome};

namespace {

// A level past the end of the catalogue hides both widgets, as happens to the next car once the
// last one is reached.
void ShowCar(const ConveerData& catalogue, int level, Image& icon, Label& price) {
    const bool exists = level < std::ssize(catalogue.carData);
    icon.object->SetActive(exists);
    price.object->SetActive(exists);
    if (!exists) return;
    icon.sprite = catalogue.carData[level].iconCar;
    price.SetText(Device::Culture().Grouped(catalogue.carData[level].price) + " $");
}

} // namespace

// For id 2 the bot track gives "LevelBot2". Renaming a track or changing an id therefore loses the
// saved level.
std::string ConveyorUpgrade::KeyOf(const Track& track) const {
    return fmt::format("Level{}{}", track.name, id);
}
// At 30 percent a price of 100 becomes 130, and then 170, as 169 is rounded to the nearest five.
void ConveyorUpgrade::StepPrice(const Track& track) {
    this->*track.price = RaisedPrice(this->*track.price, 1 + static_cast<float>(precentPrice) / 100);
}

void ConveyorUpgrade::InitLevels() {
    for (const Track* track : kTracks) {
        const int saved = SaveFile::Load(KeyOf(*track), 0);
        // The levels serve as indices and loop counts, so one beyond its track must not get
        // through. The save keeps its old value until the next purchase.
        const int level = this->*track->level = std::clamp(saved, 0, track->highestLevel);
        if (level != saved)
            Log::Warning("The saved {} of {} is beyond its track, and counts as {}.", KeyOf(*track), saved,
                         level);
        // Replays the purchases on the starting price: level 2 turns 100 into 170. A second
        // InitLevels would raise the prices again, so it may run just once.
        for (int step = 0; step < level; ++step) StepPrice(*track);
    }
    // Comes after the loop because it reads levelBot. Car and income need no such step, as the
    // controller reads their levels when it makes or prices a car.
    object->Get<ConveyorController>()->BotsInitStarts();
    object->Get<ParkingController>()->UpgradeParkingStarts();
    for (int step = 0; step < levelStorage; ++step)
        object->GetInChildren<StorageConveyor>()->UpgradeMaxStorage();
}

bool ConveyorUpgrade::Pay(const Track& track) {
    GameController& bank = *Linker::instance()->gameController;
    const int level = this->*track.level;
    // Having exactly the price is enough.
    if (level >= track.highestLevel || this->*track.price > static_cast<float>(bank.money)) return false;
    // The level logged is the one before the purchase, so the first is upgrade_lvl_0.
    bank.RemoveMoney(static_cast<int>(this->*track.price), "upgrade_conveyor_" + ToLower(track.name),
                     fmt::format("upgrade_lvl_{}", level));
    return true;
}

void ConveyorUpgrade::Raise(const Track& track) {
    // Incremented before the call, so the new level is saved. Level and price must both be up to
    // date before the panel is redrawn.
    SaveFile::Save(KeyOf(track), ++(this->*track.level));
    StepPrice(track);
    UpdateBtnInfo();
}

void ConveyorUpgrade::UpgradeCar() {
    // Takes effect with the next car that SpawnCar makes; one already built keeps its catalogue
    // row.
    if (Pay(kCar)) Raise(kCar);
}

void ConveyorUpgrade::UpgradeBot() {
    if (!Pay(kBot)) return;
    // Must come before Raise, since the controller takes the old level as the index of the bot.
    object->Get<ConveyorController>()->UpgradeBot();
    Raise(kBot);
    // Raised last, so listeners find the new level and price.
    OnBotUpgate();
}

void ConveyorUpgrade::UpgradeParking() {
    if (!Pay(kParking)) return;
    object->Get<ParkingController>()->UpgradeParking();
    Raise(kParking);
}

void ConveyorUpgrade::UpgradeStorage() {
    if (!Pay(kStorage)) return;
    object->GetInChildren<StorageConveyor>()->UpgradeMaxStorage();
    Raise(kStorage);
}

void ConveyorUpgrade::UpgradeIncome() {
    // Prices are worked out at the sale, so this also raises those of cars already parked.
    if (Pay(kIncome)) Raise(kIncome);
}

void ConveyorUpgrade::InitBtn() {
    UiManager& ui = *Linker::instance()->uiManager;
    // The buttons may still hold another line's handlers; without the clearing, one click would
    // buy for both lines.
    for (const Track* track : kTracks) {
        (ui.*track->button)->clicked.Clear();
        (ui.*track->button)->clicked += {this, track->purchase};
    }
    UpdateBtnInfo();
}

void ConveyorUpgrade::UpdateBtnInfo() {
    UiManager& ui = *Linker::instance()->uiManager;
    for (const Track* track : kTracks) {
        const int level = this->*track->level;
        // At the top level the stored price has no purchase left to pay for, so a translated text
        // takes its place.
        if (level >= track->highestLevel) TranslatedLabel::Bind(*(ui.*track->text), "MaxLevel");
        else (ui.*track->text)->SetText(Device::Culture().Grouped(RoundToInt(this->*track->price)) + " $");
        if (!track->slider) continue;
        (ui.*track->slider)->maximum = static_cast<float>(track->highestLevel);
        (ui.*track->slider)->SetValue(static_cast<float>(level));
    }
    const ConveerData& catalogue = object->Get<ConveyorController>()->conveerData;
    ShowCar(catalogue, levelCar, *ui.currentCar, *ui.currentCarIncomeText);
    ShowCar(catalogue, levelCar + 1, *ui.nextCar, *ui.nextCarIncomeText);
}
