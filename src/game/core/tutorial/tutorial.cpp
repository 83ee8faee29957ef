/*
 * Drives the guide line and the marker through three steps: the walk, the first car and the
 * factory. They share currentIndex_, which picks a target in the list of the step in hand and so
 * goes back to 0 when a step ends. UpdateHintLine chooses that list from the completion flags.
 * OnFrame calls it to keep the line starting at the player, and the methods that report progress
 * call it after they change the index. InitTutorial raises the flags from the save, and runs again
 * when HintsController finds no part left to fit.
 */
#include "game/core/tutorial/tutorial.h"

#include "engine/render/mesh_renderer.h"
#include "engine/storage/save_file.h"
#include "game/core/analytics/analytics_collector.h"
#include "game/core/doors/garage_doors.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/conveyor/conveyor_controller.h"
#include "game/workshop/conveyor/conveyor_upgrade.h"

namespace {

constexpr std::string_view kFirstStepKey = "TutorialFirstStep", kSecondStepKey = "TutorialSecondStep",
                           kThirdStepKey = "TutorialThirdStep";
constexpr float kStartDelay = 1; // seconds
// Indexed by the stage that HintStage works out, so the order matters: 0 is the engine and 3 the
// wheels. A stage past the end completes the factory step.
constexpr std::array kStageTargets{Tutorial::kEngine, Tutorial::kGearbox, Tutorial::kWelding,
                                   Tutorial::kWheels};

PlayerRoot& ThePlayer() { return *Linker::instance()->playerRoot; }
Vec3 MiddleOf(Ref<MeshRenderer> target) { return target->WorldBounds().Center(); }

} // namespace

void Tutorial::OnStart() {
    hintsController->OnHintsNumberUpdate += {this, [this](int count) {
                                                 if (count > 0) UpdateHintLine();
                                             }};
    // A bot that takes over a stage can make the present hint pointless, so the last stage hint
    // runs again and reads levelBot afresh.
    firstConveyorController->ConveyorUpd()->OnBotUpgate += {this, [this] {
                                                                if (currentMethod_) currentMethod_();
                                                            }};
    // InitTutorial reads this, so it has to be set first.
    carBuiltBefore_ = SaveFile::Has("CarReady0") || SaveFile::Has("CarReady");
    InitTutorial();

    // The doors that an earlier run opened stand open, and will not report again.
    if (firstStepComplete_) return;
    // An opened door counts as one target reached. With 4 targets, 3 open doors give index 3, the
    // last one, and the zone shows, while 4 complete the walk. With a single target and no open
    // door the zone stays hidden.
    currentIndex_ =
        std::ranges::count_if(firstStepDoors, [](Ref<GarageDoors> door) { return door->WasOpened(); });
    if (currentIndex_ >= firstStepElements.size()) CompleteWalk();
    else
        ShowIfPresent(garageDoorHintZone, currentIndex_ > 0 && currentIndex_ + 1 == firstStepElements.size());
}

void Tutorial::InitTutorial() {
    const bool automated = SaveFile::Has("LoaderBot0");
    const bool carBuilt = automated || carBuiltBefore_;
    if (!secondStepComplete_) carEnterExit->OnCarEnter += {this, &Tutorial::CarEnterHandle};
    CallAfter(kStartDelay, {this, &Tutorial::StartTutorial});

    // The flags are raised here and never lowered, so a second run keeps the progress made since.
    // Later progress stands for earlier steps: LoaderBot0 completes all three, and a car built
    // before completes the first two.
    firstStepComplete_ |= carBuilt || SaveFile::Has(kFirstStepKey);
    secondStepComplete_ |= carBuilt || SaveFile::Has(kSecondStepKey);
    thirdStepComplete_ |= automated || SaveFile::Has(kThirdStepKey);
    completeTutorial |= thirdStepComplete_;
    if (completeTutorial) {
        // UpdateHintLine returns at once when the tutorial is complete, so the blocker and the
        // guide have to be switched off here.
        garageBlocker->SetActive(false);
        ShowGuide(false);
    } else if (firstStepComplete_) {
        updateLine_ = true;
    }
    UpdateHintLine();
}

bool Tutorial::EnoughtFreeHints() const { return hintsController->FreeHints() > 0; }

void Tutorial::OnFrame() {
    if (completeTutorial || !EnoughtFreeHints()) return;
    // Done each frame because the line begins at the player's position, which changes.
    ShowGuide(updateLine_);
    UpdateHintLine();
}

void Tutorial::ShowGuide(bool shown) {
    ThePlayer().playerDetail->StatusLineRender(shown);
    Linker::instance()->pointTutorial->SetActive(shown);
}

void Tutorial::OffPoint() { Linker::instance()->pointTutorial->SetActive(false); }

void Tutorial::Aim(Vec3 lineEnd, Vec3 marker) {
    ThePlayer().playerDetail->DrawGuideLine(ThePlayer().object->Position(), lineEnd);
    Linker::instance()->pointTutorial->SetPosition(marker);
}

std::size_t Tutorial::ClampedIndex(std::size_t count) {
    // Writes the limited value back, so that a later step counts on from a real target. The count
    // must be at least 1, as 0 - 1 wraps round to the largest value and would limit nothing.
    return currentIndex_ = std::min(currentIndex_, count - 1);
}

void Tutorial::UpdateHintLine() {
    if (completeTutorial) return;
    garageBlocker->SetActive(!firstStepComplete_ || !secondStepComplete_);
    if (firstStepComplete_ && !secondStepComplete_) return AimAtParts();

    // Past this point either the walk or the factory is in hand. For the factory the index is a
    // FactoryTarget, so thirdStepElements has to keep the order of that enum.
    const auto& targets = firstStepComplete_ ? thirdStepElements : firstStepElements;
    // Turns the line on for the factory. The walk leaves that to StartTutorial, after its delay.
    updateLine_ |= firstStepComplete_;
    const Vec3 target = MiddleOf(targets[ClampedIndex(targets.size())]);
    Aim(target, target);
}

// Once every part is fitted the marker goes to the body, and the line still ends at the current row's part.
void Tutorial::AimAtParts() {
    // While the player's hand is busy, the guide stays as it was last aimed.
    if (ThePlayer().busyHand) return;
    const Vec3 body = MiddleOf(car);
    if (secondElements.empty()) return Aim(body, body);
    const Vec3 part = MiddleOf(secondElements[ClampedIndex(secondElements.size())].meshRenderer);
    Aim(part, std::ranges::all_of(secondElements, &TutorialElements::busy) ? body : part);
}

// Unchanged when every part is fitted.
void Tutorial::PointAtFirstLoosePart() {
    // Searches from the first row and not from the current one: with rows 0 and 2 fitted it gives
    // 1, and once 0 comes off it gives 0.
    const auto loose = std::ranges::find(secondElements, false, &TutorialElements::busy);
    if (loose != secondElements.end()) currentIndex_ = loose - secondElements.begin();
}

void Tutorial::StartTutorial() {
    // Once the walk is done, InitTutorial or CompleteWalk has already turned the line on.
    if (firstStepComplete_) return;
    updateLine_ = true;
    UpdateHintLine();
}

void Tutorial::NextTutorial() {
    if (firstStepComplete_) return;
    // CompleteWalk puts the index back to 0, so it has to run before UpdateHintLine, which then
    // reads the list of parts.
    if (++currentIndex_ >= firstStepElements.size()) CompleteWalk();
    else if (currentIndex_ + 1 == firstStepElements.size()) ShowIfPresent(garageDoorHintZone, true);
    UpdateHintLine();
}

void Tutorial::CompleteWalk() {
    firstStepComplete_ = updateLine_ = true;
    currentIndex_ = 0;
    SaveFile::Save(kFirstStepKey, true);
    AnalyticsCollector::SaveAnalytics("Scene_Day_building_tutorial_Complete");
    ShowIfPresent(garageDoorHintZone, false);
}

void Tutorial::SetupDetailCar(const CarElement& element) {
    if (secondStepComplete_) return;
    // Rows are matched by mesh renderer, and a part without a row changes nothing.
    const auto row =
        std::ranges::find(secondElements, element.rootElement->meshRenderer, &TutorialElements::meshRenderer);
    if (row == secondElements.end()) return;
    row->busy = true;
    // A part that is taken off again has to be found again.
    element.rootElement->carElement->OnDetach += {this, [this, index = row - secondElements.begin()] {
                                                      // The row is looked up by its index, since a
                                                      // reference to it would go stale if the vector grew.
                                                      secondElements[index].busy = false;
                                                      PointAtFirstLoosePart();
                                                  }};
    PointAtFirstLoosePart();
    UpdateHintLine();
}

void Tutorial::CarEnterHandle() {
    carEnterExit->OnCarEnter -= {this, &Tutorial::CarEnterHandle};
    // This can run with the step already complete, because InitTutorial subscribes before it reads
    // the save. The index then belongs to the factory and must not be reset.
    if (!std::exchange(secondStepComplete_, true)) currentIndex_ = 0;
    SaveFile::Save(kSecondStepKey, true);
    AnalyticsCollector::SaveAnalytics("Scene_Day_car_construction_tutorial_complete");
    UpdateHintLine();
}

void Tutorial::StartFactoryTutorial() {
    garageBlocker->SetActive(false);
    if (!thirdStepComplete_) updateLine_ = true;
    PointAt(kFirstCrate);
}

void Tutorial::PointAt(FactoryTarget target) {
    // Before the walk is done the index counts the targets of the walk, so a factory target must
    // not overwrite it.
    if (thirdStepComplete_ || !firstStepComplete_) return;
    currentIndex_ = target;
    UpdateHintLine();
}

void Tutorial::PointAtPlace(std::string_view stage, FactoryTarget place) {
    // An idle conveyor, or one at another stage, leaves the guide where it is.
    if (firstConveyorController->busy && firstConveyorController->CurrentStage() == stage) PointAt(place);
}

void Tutorial::LoadMotorrHint() { PointAtPlace(Stage::kEngine, kEnginePlace); }
void Tutorial::LoadTransHint() { PointAtPlace(Stage::kTrans, kGearboxPlace); }
void Tutorial::LoadWheelHint() { PointAtPlace(Stage::kWheel, kWheelPlace); }

void Tutorial::HintMotorr() {
    if (currentIndex_ != kEngine) HintStage(0);
}

void Tutorial::HintStage(int stage) {
    if (thirdStepComplete_) return;
    // Stages below levelBot are skipped. Asked for 0 with levelBot at 2, the stage becomes 2 and
    // the guide goes to kWelding; with levelBot at 4 the list is used up and the step completes.
    stage = std::max(stage, firstConveyorController->ConveyorUpd()->levelBot);
    // Keeps the raised stage, so that a repeat can stay there or go further, but not back.
    currentMethod_ = [this, stage] { HintStage(stage); };
    if (stage < std::ssize(kStageTargets)) PointAt(kStageTargets[stage]);
    else CompleteThird();
}

void Tutorial::CompleteThird() {
    if (std::exchange(thirdStepComplete_, true)) return;
    // Set together with hiding the guide, or OnFrame would go on showing it.
    completeTutorial = true;
    currentIndex_ = 0;
    ShowGuide(false);
    SaveFile::Save(kThirdStepKey, true);
    AnalyticsCollector::SaveAnalytics("Scene_Day_conveer_tutorial_complete");
}
