/*
 * Lets the back key press the button that leads out of the top-most cover, and tells Input how far
 * play is covered. OnInit of a PlayCover brings in Covers, which gives Input the Coverage test and
 * listens to its updates. On a back press, WayBack gathers the candidate buttons from the
 * canvases, and Reached decides which of them a tap would hit.
 */
#include "engine/ui/play_cover.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace {

// Where a tap at its middle would reach it, and it would answer.
bool Reached(const Button& button, const Rect& seen) {
    // The middle is that of the part in view, not of the whole button. ListenerOf climbs from what
    // is hit, so a label on the button still counts as the button.
    return button.Interactable() && !seen.Empty() &&
           ListenerOf<ClickListener>(Canvas::HitTest(seen.Center())) == button.object;
}

// Of the top-most cover on the screen, in the order of drawing.
Ref<Button> WayBack() {
    Ref<Object> top;
    std::vector<std::pair<Ref<Button>, Rect>> backs; // from the bottom up, of the top-most cover so far
    for (Canvas* canvas : Canvas::OnScreen()) {
        for (const Canvas::Node& node : canvas->Arrange()) {
            const Ref<Object> object = node.rect->object;
            if (const Ref<PlayCover> cover = object->Get<PlayCover>(); cover && cover->Up()) {
                top = object;
                // Buttons found so far belong to a cover further down, so they no longer count,
                // even if this one turns out to have none.
                backs.clear();
            }
            const Ref<Button> button = object->Get<Button>();
            if (top && button && button->goesBack && object->IsWithin(*top))
                backs.emplace_back(button, node.rect->OnScreen().Intersection(node.clip));
        }
    }
    for (auto back = backs.rbegin(); back != backs.rend(); ++back) {
        if (Reached(*back->first, back->second)) return back->first;
    }
    return nullptr;
}

struct Covers {
    Covers() {
        Input::SetCoverageTest(&PlayCover::Coverage);
        Input::Updated() += {this, &Covers::Answer};
    }

    void Answer() {
        if (Input::Coverage() == PlayCoverage::None || !Input::BackPressed()) return;
        if (const Ref<Button> back = WayBack()) back->Click();
    }
};

} // namespace

void PlayCover::OnInit() { Global<Covers>(); }

bool PlayCover::Up() const {
    if (!Running()) return false;
    // One enabled group that is not interactable is enough, however far up; a disabled group has
    // no say.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (const auto group = above->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    }
    return true;
}

PlayCoverage PlayCover::Coverage() {
    PlayCoverage coverage = PlayCoverage::None;
    for (const PlayCover* cover : AllRunning()) {
        if (cover->Up())
            coverage = std::max(coverage, cover->beside ? PlayCoverage::Panel : PlayCoverage::Screen);
    }
    return coverage;
}
