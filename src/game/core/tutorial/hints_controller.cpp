/*
 * Moves an index, currentNumberHint_, along the parts in details and counts the free hints that
 * this uses up. MoveOn sets the index to the first part that is not installed, then Spend takes a
 * hint, tells the listeners and saves the count. ShowCurrentHint and NextHint ask OutOfHints
 * first, so a count of zero stops them once the tutorial's second step is complete.
 */
#include "game/core/tutorial/hints_controller.h"

#include "engine/input/input.h"
#include "engine/storage/save_file.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/workshop/cars/car_element.h"

namespace {

constexpr std::string_view kCurrentKey = "CurrentHint", kFreeKey = "CurrentHintFree";
constexpr int kGrantedHints = 3;
constexpr float kFirstHintDelay = 1; // seconds

bool HintsCost() { return Linker::instance()->tutorial->SecondStepComplete(); }

} // namespace

void HintsController::OnInit() {
    currentNumberHint_ = SaveFile::Load(kCurrentKey, currentNumberHint_);
    countFreeHint_ = std::max(SaveFile::Load(kFreeKey, countFreeHint_), 0);
    OnHintsNumberUpdate(countFreeHint_);
}

void HintsController::OnStart() { CallAfter(kFirstHintDelay, {this, &HintsController::ShowCurrentHint}); }

void HintsController::OnFrame() {
    if (!Input::Pressed(Key::B) || !Current()) return;
    Current()->carElement->Setup();
    ++currentNumberHint_;
}

Ref<RootElement> HintsController::Current() const {
    // The index can stand one past the end: with 10 parts, index 10 gives null, so callers test
    // the result.
    return currentNumberHint_ >= 0 && currentNumberHint_ < std::ssize(details) ? details[currentNumberHint_]
                                                                               : nullptr;
}

bool HintsController::OutOfHints() const { return countFreeHint_ <= 0 && HintsCost(); }

bool HintsController::MoveOn() {
    // Searches from the start, so a part that was taken off again comes before later ones. With
    // parts 0 to 2 installed it picks 3 and hides the helper of 2.
    const auto loose =
        std::ranges::find_if(details, [](Ref<RootElement> part) { return !part->carElement->installed; });
    if (loose == details.end()) return false;
    currentNumberHint_ = static_cast<int>(loose - details.begin());
    if (loose != details.begin() && loose[-1]->hintHelper) loose[-1]->hintHelper->object->SetActive(false);
    return true;
}

void HintsController::Spend() {
    if (countFreeHint_ >= 1) {
        // While hints cost nothing the count stays, but the event still goes out and listeners can
        // refresh.
        if (HintsCost()) --countFreeHint_;
        OnHintsNumberUpdate(countFreeHint_);
    }
    SaveFile::Save(kFreeKey, countFreeHint_);
}

void HintsController::ShowCurrentHint() {
    if (!Linker::instance()->menu && !OutOfHints() && MoveOn()) Spend();
}

void HintsController::NextHint() {
    const Ref<RootElement> current = Current();
    if (OutOfHints() || (current && current->hintHelper && current->hintHelper->object->ActiveSelf())) return;
    // With nothing left to fit, no hint is spent and the saved index stays.
    if (!MoveOn()) return Linker::instance()->tutorial->InitTutorial();
    SaveFile::Save(kCurrentKey, currentNumberHint_);
    Spend();
}

void HintsController::ShowFreeHint() {
    // The grant is saved before it is drawn on: 0 becomes 3, and the hint that follows can bring
    // it to 2.
    countFreeHint_ += kGrantedHints;
    OnHintsNumberUpdate(countFreeHint_);
    SaveFile::Save(kFreeKey, countFreeHint_);
    if (Current() && Current()->carElement->installed) NextHint();
    else ShowCurrentHint();
}
