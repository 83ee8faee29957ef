#include "framework/services/devmenu/test_helper.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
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

constexpr Vec2 kButtonSize{84, 44};
constexpr float kFontSize = 22, kGap = 3;
constexpr float kFastest = 3, kStepsPerUnit = 2; // of the time scale
constexpr int kTraceLines = 3;
// A steady 60 frames a second is 59.99999 in floats; the reading is truncated all the same.
constexpr float kRateSlack = 0.001f;
constexpr Color kShade{0, 0, 0, 0.65f};

// In buttons, to the right of and below the main one.
Ref<Object> Beside(Ref<Object> element, std::string name, Vec2 cell, float width) {
    element->name = std::move(name);
    element->Get<UiRect>()->Pin({0, 1}, cell * (kButtonSize + kGap) * Vec2(1, -1)).size =
        kButtonSize * Vec2(width, 1);
    return element;
}

Ref<Label> WhiteText(Ref<Object> parent, TextAnchor alignment) {
    const Ref<Label> label = CanvasConstructor::AddObject("Text", parent)->Add<Label>("", kFontSize);
    label->alignment = alignment;
    return label;
}

std::string FrameRate(int fps) {
    const std::string text = fmt::format(" FPS: {}", fps);
    return fps < 50 ? fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text) : text;
}

} // namespace

void Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    for (Audio::AudioStreamContainer* group : Audio::AudioControllerBase::GetGroups()) {
        if (group->HandleTimeScale() != handle) group->SetHandleTimeScale(handle);
    }
}

void TestHelper::Errors::HandleLog(const LogMessage& message) {
    if (message.level < LogLevel::Error) return;
    std::vector<std::string> trace = Split(message.trace, '\n');
    std::erase(trace, "");
    const std::scoped_lock lock(mutex);
    list += "-- " + message.text + "\n";
    for (int line = 0; line < std::min<int>(kTraceLines, std::ssize(trace)); ++line)
        list += " > " + trace[line] + "\n";
    list += "\n";
    ++count;
}

std::string TestHelper::Errors::Text() {
    const std::scoped_lock lock(mutex);
    return list;
}

void TestHelper::OnEnable() {
    Build();
    Log::AddListener(listener_);
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TestHelper::OnFullscreenAd};
    World::SceneLoaded() += {this, &TestHelper::OnSceneLoaded};
}

void TestHelper::OnDisable() {
    if (canvas_) canvas_->Destroy();
    Log::RemoveListener(listener_);
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TestHelper::OnFullscreenAd};
}

void TestHelper::Build() {
    canvas_ = CanvasConstructor::CreateCanvas("TestHelper", ServiceContainer::kCanvasOrder + 1);
    canvas_->KeepAcrossScenes();

    const Ref<Object> plate = CanvasConstructor::AddObject("SystemInfo", canvas_);
    plate->Get<UiRect>()->Pin({0, 1}).size = {380, 4 * kFontSize};
    plate->Add<Image>(kShade)->catchesPointer = false;
    systemInfo_ = WhiteText(plate, TextAnchor::MiddleLeft);
    systemInfo_->Box().Stretch({5, 0});

    const Ref<Object> cluster = CanvasConstructor::AddObject("TestControls", canvas_);
    cluster->Get<UiRect>()->Pin({0, 0.5f}, {12, 0}).size = kButtonSize;
    const Ref<Object> button =
        CanvasConstructor::AddButton(cluster, "", {this, [this] { SetOpen(!open_); }})->object;
    button->name = "FpsButton";
    buttonText_ = button->GetInChildren<Label>();
    cluster->Add<Draggable>();
    BuildControls(cluster);
    BuildErrorLog();
    shownErrors_ = 0;
    shownScale_ = -1;
    SetOpen(open_);
}

void TestHelper::BuildControls(Ref<Object> cluster) {
    timeControls_ = CanvasConstructor::AddObject("TimeControls", cluster);
    const Ref<Object> caption =
        Beside(CanvasConstructor::AddObject("", timeControls_), "TimeScaleText", {1, -1}, 3);
    caption->Add<Image>(kShade)->catchesPointer = false;
    scaleText_ = WhiteText(caption, TextAnchor::MiddleCenter);
    const Ref<Object> track = Beside(CanvasConstructor::AddObject("", timeControls_), "TimeScale", {1, 0}, 3);
    track->Add<Image>(kShade);
    slider_ = track->Add<Slider>();
    slider_->maximum = kFastest * kStepsPerUnit;
    slider_->fill = CanvasConstructor::AddObject("Fill", track)->Add<Image>(kWhite.WithAlpha(0.7f))->Box();

    errorControls_ = CanvasConstructor::AddObject("ErrorControls", cluster);
    const Ref<Button> open =
        CanvasConstructor::AddButton(errorControls_, "", {this, &TestHelper::OpenErrorLog});
    errorsText_ = Beside(open->object, "Errors", {0, 1}, 2)->GetInChildren<Label>();
    const Action copy{this, [this] { Device::System().copyToClipboard(errors_->Text()); }};
    Beside(CanvasConstructor::AddButton(errorControls_, "Click to copy", copy)->object, "CopyErrors", {0, 2},
           2);
    errorControls_->SetActive(false);
}

// It covers the screen, so nothing under it is touched; a tap closes it.
void TestHelper::BuildErrorLog() {
    const Ref<Object> content = CanvasConstructor::AddRectView(canvas_, 0);
    errorContent_ = content->Add<Label>("", kFontSize);
    errorContent_->alignment = TextAnchor::UpperLeft;
    errorContent_->rich = false;
    errorLog_ = content->Parent();
    errorLog_->name = "ErrorLog";
    errorLog_->Get<Image>()->color = kBlack.WithAlpha(0.9f);
    errorLog_->Add<Button>()->clicked += {this, [this] { errorLog_->SetActive(false); }};
    errorLog_->SetActive(false);
}

void TestHelper::OpenErrorLog() {
    errorContent_->SetText(errors_->Text());
    errorLog_->SetActive(true);
    canvas_->Get<Canvas>()->Arrange();
    const Ref<ScrollView> view = errorLog_->Get<ScrollView>();
    view->SetOffset(view->Range());
}

void TestHelper::SetOpen(bool open) {
    open_ = open;
    systemInfo_->object->Parent()->SetActive(open);
    timeControls_->SetActive(open);
    ShowReadings();
}

void TestHelper::OnAfterFrame() {
    if (Time::SinceLaunch() > nextUpdateTime_ && Time::UnscaledDelta() > 0) {
        nextUpdateTime_ = Time::SinceLaunch() + 1;
        lastFPS_ = static_cast<int>(1 / Time::UnscaledDelta() + kRateSlack);
        ShowReadings();
    }
    if (shownScale_ != Time::Scale()) ShowTimeScale();
    if (const int count = errors_->count; std::exchange(shownErrors_, count) != count) {
        errorsText_->SetText(fmt::format("ERRORS: {}", count));
        errorControls_->SetActive(true);
    }
}

void TestHelper::ShowReadings() {
    buttonText_->SetText(open_ ? "Hide" : std::to_string(lastFPS_));
    if (!open_) return;
    const int seconds = static_cast<int>(Time::SinceLaunch());
    systemInfo_->SetText(fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                     World::ActiveScene()->Name(),
                                     static_cast<int>(Time::Now() - sceneLoadedAt_), interShownCount_,
                                     seconds / 60, seconds % 60, FrameRate(lastFPS_)));
}

void TestHelper::ShowTimeScale() {
    shownScale_ = Time::Scale();
    scaleText_->SetText(fmt::format("<b>Scale x{}</b>", Device::Culture().General(shownScale_)));
    // Only the player's own moves change the time scale.
    slider_->changed -= {this, &TestHelper::OnTimeScale};
    slider_->SetValue(shownScale_ * kStepsPerUnit);
    slider_->changed += {this, &TestHelper::OnTimeScale};
}

void TestHelper::OnTimeScale(float doubled) {
    Time::SetScale(std::floor(doubled) / kStepsPerUnit);
    Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

} // namespace ZEB
