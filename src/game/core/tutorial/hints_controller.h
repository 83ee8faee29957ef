#pragma once

#include "engine/scene/object.h"

class RootElement;

// Keeps track of the next part to fit. Once the first car has been built, each hint costs one of a few free
// ones.
class HintsController final : public Component {
public:
    std::vector<Ref<RootElement>> details; // in the order of fitting
    Event<int> OnHintsNumberUpdate;        // with the free hints that are left

    int FreeHints() const { return countFreeHint_; }
    // Whether it is one of `details`.
    bool CurrentDetail(Ref<RootElement> part) const {
        return std::ranges::find(details, part) != details.end();
    }

    void ShowCurrentHint();
    void NextHint();
    // Grants three more.
    void ShowFreeHint();

private:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;

    bool OutOfHints() const;
    Ref<RootElement> Current() const;
    // To the first part that is not fitted; false if there is none.
    bool MoveOn();
    void Spend();

    int currentNumberHint_ = 0;
    int countFreeHint_ = 8;
};
