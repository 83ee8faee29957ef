/*
 * Counts a line's crates and shows as many objects as the counts say. Crates come from the player
 * or from a bot, and both ways go through Store, after which the line checks whether it can spawn.
 * The counts are also the indices into the lists of crates, so the two have to change together.
 */
#include "game/workshop/conveyor/storage_conveyor.h"

#include "engine/render/particle_emitter.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/workshop/conveyor/car_parts_conveer.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "kits/translation/translations.h"

namespace {
constexpr int kPuffs = 24;
}

void StorageConveyor::OnStart() {
    Translations::LanguageChanged() += {this, &StorageConveyor::UpdateText};
    UpdateText();
}

bool StorageConveyor::Store(std::string_view nameDetail) {
    // Any name other than the metal one is counted as microchips.
    const bool isMetal = nameDetail == CarPartsConveer::kMetal;
    if ((isMetal ? ReturnNeedMetal() : ReturnNeedMicrochips()) <= 0) return false;
    (isMetal ? metal.at(metalPart++) : microchips.at(microchipsPart++))->SetActive(true);
    return true;
}

void StorageConveyor::AddComponents(const CarPartsConveer& carPart) {
    if (!Store(carPart.nameDetail)) return;
    if (const Ref<Tutorial> tutorial = Linker::instance()->tutorial) {
        // The new crate is counted already, so a zero here means that the other kind is still
        // lacking.
        if (metalPart == 0) tutorial->StartFactoryTutorial();
        else if (microchipsPart == 0) tutorial->ShowSecondBox();
        else tutorial->HintMotorr();
    }
    TellLine();
}

void StorageConveyor::AddComponentsBot(std::string_view nameDetail) {
    if (Store(nameDetail)) TellLine();
}

void StorageConveyor::TellLine() {
    object->GetInParents<ConveyorController>()->CheckSpawnable();
    UpdateText();
}

void StorageConveyor::RemoveParts() {
    // Needs at least one crate of each kind, as a count of 0 would become -1 and at() would throw.
    metal.at(--metalPart)->SetActive(false);
    microchips.at(--microchipsPart)->SetActive(false);
    spendContainerEffect->object->SetPosition(metal[metalPart]->Position());
    spendContainerEffect->Burst(kPuffs);
    UpdateText();
}

void StorageConveyor::UpgradeMaxStorage() {
    ++maxMetal;
    ++maxMicrochips;
    UpdateText();
}

void StorageConveyor::UpdateText() {
    materialText->SetText(fmt::format("{}:{}/{}\n{}:{}/{}", Translations::Get("MetalStorage"), metalPart,
                                      maxMetal, Translations::Get("MicrochipsStorage"), microchipsPart,
                                      maxMicrochips));
}
