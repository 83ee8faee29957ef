/*
 * Draws a tester's overlay on a canvas of its own and refreshes it after each frame. Enabling
 * builds the objects, lays them out in pixels and starts listening to the log and to ads;
 * disabling destroys the canvas and stops listening. Log messages go into a shared Errors object
 * under a lock, and the overlay polls its count instead of being called from the logging thread.
 * The time scale runs both ways: the slider sets it, and a change made elsewhere is shown on the
 * slider.
 */
#include "framework/services/devmenu/test_helper.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/scene/world.h"
#include "engine/ui/draggable.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/host/service_container.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB {
namespace {

using TestHelper = HiddenInformation::TestHelper;

// Of the screen's larger and smaller sides; the rest is in buttons of this size.
constexpr float kButtonWidth = 0.065f, kButtonHeight = 0.06f;
constexpr Vec2 kButtonAt{0.01f, 0.5f};     // its upper left corner, of the width and the height from the top
constexpr Vec2 kInfoSize{0.5f, 0.5f};      // of the screen, at most
constexpr float kInfoMargin = 5, kGap = 3; // px
constexpr float kSliderLeft = 1.1f, kSliderWidth = 3, kErrorsWidth = 2; // buttons
// The slider works in half units: it runs from 0 to 3 * 2 = 6, and each whole number on it is half
// a unit of time scale.
constexpr float kFastest = 3, kStepsPerUnit = 2;                        // of the time scale
constexpr int kTraceLines = 3;
// A steady 60 frames a second is 59.99999 in floats; the reading is truncated all the same.
constexpr float kRateSlack = 0.001f;
constexpr Color kShade{0, 0, 0, 0.65f};

// Where a piece of the main button's cluster lies: `at` in buttons to the right and down from the main
// button's upper left corner, then `gaps` times kGap further down; `width` in buttons.
struct Spot {
    Vec2 at;
    float gaps;
    float width;
};

constexpr Spot kScaleText{{kSliderLeft, -1}, 0, kSliderWidth}, kSlider{{kSliderLeft, 0}, 0, kSliderWidth},
    kErrors{{0, 1}, 1, kErrorsWidth}, kCopy{{0, 2}, 2, kErrorsWidth};

Ref<Object> Named(Ref<Object> element, std::string name) {
    element->name = std::move(name);
    return element;
}

// Screen coordinates here grow downwards and the rectangle's grow upwards, so y is negated. With a
// button of 130 by 60, kCopy lies at 2 * 60 + 2 * 3 = 126 below the main button's top and is 260
// wide.
void Place(Ref<Object> element, const Spot& spot, Vec2 button) {
    element->Get<UiRect>()->Pin({0, 1}, (spot.at * button + Vec2(0, spot.gaps * kGap)) * Vec2(1, -1)).size =
        button * Vec2(spot.width, 1);
}

Ref<Label> WhiteText(Ref<Object> parent, TextAnchor alignment) {
    const Ref<Label> label = CanvasConstructor::AddObject("Text", parent)->Add<Label>();
    label->alignment = alignment;
    return label;
}

std::string FrameRate(int fps) {
    const std::string text = fmt::format(" FPS: {}", fps);
    // Below 15 is red, 15 to 49 orange, and from 50 on the text carries no colour tag.
    return fps < 50 ? fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text) : text;
}

} // namespace

void Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (Audio::AudioStreamContainer* group : Audio::AudioControllerBase::GetGroups()) {
        if (group->HandleTimeScale() != handle) group->SetHandleTimeScale(handle);
    }
}

// May run on any thread, so it touches no element of the overlay. The trace is split before the
// lock is taken, which keeps the lock short.
void TestHelper::Errors::HandleLog(const LogMessage& message) {
    if (message.level < LogLevel::Error) return;
    std::vector<std::string> trace = Split(message.trace, '\n');
    // Blank lines go first, so that they do not use up the three lines kept of the trace.
    std::erase(trace, "");
    const std::scoped_lock lock(mutex);
    list += "-- " + message.text + "\n";
    for (int line = 0; line < std::min<int>(kTraceLines, std::ssize(trace)); ++line)
        list += " > " + trace[line] + "\n";
    list += "\n";
    // Raised after the text is in the list, so an error that the overlay counts can also be read.
    ++count;
}

std::string TestHelper::Errors::Text() {
    const std::scoped_lock lock(mutex);
    return list;
}

void TestHelper::OnEnable() {
    Build();
    // The listener holds its own share of errors_, so the log can call it without relying on this
    // component being alive.
    Log::AddListener(listener_);
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TestHelper::OnFullscreenAd};
}

void TestHelper::OnDisable() {
    // The canvas is a separate object kept across scenes, so it has to be destroyed here.
    if (canvas_) canvas_->Destroy();
    Log::RemoveListener(listener_);
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TestHelper::OnFullscreenAd};
}

void TestHelper::Build() {
    canvas_ = CanvasConstructor::CreateCanvas("TestHelper", ServiceContainer::kCanvasOrder + 1);
    canvas_->KeepAcrossScenes();

    infoPlate_ = CanvasConstructor::AddObject("SystemInfo", canvas_);
    infoPlate_->Add<Image>(kShade)->catchesPointer = false;
    systemInfo_ = WhiteText(infoPlate_, TextAnchor::UpperLeft);
    systemInfo_->Box().Stretch({kInfoMargin, 0});

    cluster_ = CanvasConstructor::AddObject("TestControls", canvas_);
    const Ref<Object> button = Named(
        CanvasConstructor::AddButton(cluster_, "", {this, [this] { SetOpen(!open_); }})->object, "FpsButton");
    buttonText_ = button->GetInChildren<Label>();
    // Dragging moves the whole cluster: the main button, the time controls and the error controls
    // are its children.
    cluster_->Add<Draggable>();
    BuildControls();
    BuildErrorLog();
    // Needs the elements that the calls above create, and sets laidOutFor_, which SetOpen needs
    // through FitInfo.
    Layout();
    // Makes the next OnAfterFrame fill in the new elements. errors_ outlives a disable, so errors
    // counted earlier differ from 0 and bring their button back.
    shownErrors_ = 0;
    shownScale_ = -1;
    SetOpen(open_);
}

void TestHelper::BuildControls() {
    timeControls_ = CanvasConstructor::AddObject("TimeControls", cluster_);
    scaleCaption_ = Named(CanvasConstructor::AddObject("", timeControls_), "TimeScaleText");
    // Lets touches through to whatever lies beneath the shade.
    scaleCaption_->Add<Image>(kShade)->catchesPointer = false;
    scaleText_ = WhiteText(scaleCaption_, TextAnchor::MiddleCenter);
    const Ref<Object> track = Named(CanvasConstructor::AddObject("", timeControls_), "TimeScale");
    track->Add<Image>(kShade);
    slider_ = track->Add<Slider>();
    slider_->maximum = kFastest * kStepsPerUnit;
    slider_->fill = CanvasConstructor::AddObject("Fill", track)->Add<Image>(kWhite.WithAlpha(0.7f))->Box();

    errorControls_ = CanvasConstructor::AddObject("ErrorControls", cluster_);
    errorsButton_ =
        Named(CanvasConstructor::AddButton(errorControls_, "", {this, &TestHelper::OpenErrorLog})->object,
              "Errors");
    errorsText_ = errorsButton_->GetInChildren<Label>();
    const Action copy{this, [this] { Device::System().copyToClipboard(errors_->Text()); }};
    copyButton_ =
        Named(CanvasConstructor::AddButton(errorControls_, "Click to copy", copy)->object, "CopyErrors");
    // Hidden until OnAfterFrame sees the count change.
    errorControls_->SetActive(false);
}

// It covers the screen, so nothing under it is touched; a tap closes it.
void TestHelper::BuildErrorLog() {
    const Ref<Object> content = CanvasConstructor::AddRectView(canvas_, 0);
    errorContent_ = content->Add<Label>();
    errorContent_->alignment = TextAnchor::UpperLeft;
    // Log text may contain angle brackets, which have to appear as written and not act as markup.
    errorContent_->rich = false;
    // AddRectView gives the content; its parent is the view, with the scrolling and the
    // background.
    errorLog_ = content->Parent();
    errorLog_->name = "ErrorLog";
    errorLog_->Get<Image>()->color = kBlack.WithAlpha(0.9f);
    errorLog_->Add<Button>()->clicked += {this, [this] { errorLog_->SetActive(false); }};
    errorLog_->SetActive(false);
}

// In pixels, as fractions of the screen: its canvas is as large as the screen, so a unit is a pixel.
void TestHelper::Layout() {
    laidOutFor_ = Display::Get().size;
    const Vec2 screen(laidOutFor_);
    canvas_->Get<Canvas>()->referenceSize = screen;
    // Taken from the larger and the smaller side, so turning the device keeps the button's size:
    // 1000 by 2000 and 2000 by 1000 both give 130 by 60.
    const Vec2 button(kButtonWidth * std::max(screen.x, screen.y),
                      kButtonHeight * std::min(screen.x, screen.y));
    cluster_->Get<UiRect>()->Pin({0, 1}, kButtonAt * screen * Vec2(1, -1)).size = button;
    Place(scaleCaption_, kScaleText, button);
    Place(slider_->object, kSlider, button);
    Place(errorsButton_, kErrors, button);
    Place(copyButton_, kCopy, button);
    infoPlate_->Get<UiRect>()->Pin({0, 1});

    const float fontSize = std::floor(button.y / 2);
    for (const Ref<Object>& texts : {cluster_, infoPlate_, errorLog_}) {
        // Closed panels and the hidden error log must be included, or they would open with the
        // font size of the earlier layout.
        for (const Ref<Label>& label : texts->GetAllInChildren<Label>(Search::AlsoInactive))
            label->size = fontSize;
    }
    FitInfo();
}

// The shade lies under the text alone, within its share of the screen.
void TestHelper::FitInfo() {
    const Vec2 most = kInfoSize * Vec2(laidOutFor_);
    // Measured at the width left between the margins, which are then added back. On a screen of
    // 1000 by 2000 the limit is 500 by 1000, so text wraps at 490, and text of 300 by 160 gets a
    // plate of 310 by 160.
    const Vec2 text = systemInfo_->Preferred(most.x - 2 * kInfoMargin);
    infoPlate_->Get<UiRect>()->size = glm::min(text + Vec2(2 * kInfoMargin, 0), most);
}

void TestHelper::OpenErrorLog() {
    errorContent_->SetText(errors_->Text());
    errorLog_->SetActive(true);
    // The range depends on the height of the new text, so the layout is brought up to date before
    // it is read. Scrolling to its end shows the latest errors.
    canvas_->Get<Canvas>()->Arrange();
    const Ref<ScrollView> view = errorLog_->Get<ScrollView>();
    view->SetOffset(view->Range());
}

void TestHelper::SetOpen(bool open) {
    open_ = open;
    infoPlate_->SetActive(open);
    timeControls_->SetActive(open);
    ShowReadings();
}

void TestHelper::OnAfterFrame() {
    if (Display::Get().size != laidOutFor_) Layout();
    // About once a second, from the length of that one frame and not an average: 0.02 seconds
    // reads as 50. A frame with no duration is passed over, which avoids dividing by zero, and the
    // next one is tried.
    if (Time::SinceLaunch() > nextUpdateTime_ && Time::UnscaledDelta() > 0) {
        nextUpdateTime_ = Time::SinceLaunch() + 1;
        lastFPS_ = static_cast<int>(1 / Time::UnscaledDelta() + kRateSlack);
        ShowReadings();
    }
    if (shownScale_ != Time::Scale()) ShowTimeScale();
    // The count is read once, since another thread may raise it at any moment; errors that come
    // later are seen in the next frame.
    if (const int count = errors_->count; std::exchange(shownErrors_, count) != count) {
        errorsText_->SetText(fmt::format("ERRORS: {}", count));
        errorControls_->SetActive(true);
    }
}

void TestHelper::ShowReadings() {
    buttonText_->SetText(open_ ? "Hide" : std::to_string(lastFPS_));
    if (!open_) return;
    const int seconds = static_cast<int>(Time::SinceLaunch());
    const Ref<Scene> scene = World::ActiveScene();
    // Minutes do not roll over into hours: 3700 seconds read 61:40.
    systemInfo_->SetText(fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                     scene->Name(), static_cast<int>(scene->SinceLoaded()), interShownCount_,
                                     seconds / 60, seconds % 60, FrameRate(lastFPS_)));
    FitInfo();
}

void TestHelper::ShowTimeScale() {
    shownScale_ = Time::Scale();
    scaleText_->SetText(fmt::format("<b>Scale x{}</b>", Device::Culture().General(shownScale_)));
    // Only the player's own moves change the time scale.
    slider_->changed -= {this, &TestHelper::OnTimeScale};
    // With the handler attached, a scale of 0.75 would arrive there as 1.5, be floored to 1 and
    // come back as 0.5.
    slider_->SetValue(shownScale_ * kStepsPerUnit);
    slider_->changed += {this, &TestHelper::OnTimeScale};
}

void TestHelper::OnTimeScale(float doubled) {
    // A slider at 3.7 gives 3 / 2 = 1.5. If that changes the scale, OnAfterFrame notices and moves
    // the slider to the whole step, 3.
    Time::SetScale(std::floor(doubled) / kStepsPerUnit);
    Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

} // namespace ZEB
