/*
 * Fills the developer menu over several frames: a routine sets up a scrolling container, gathers
 * the extensions, and then adds the build text, the rows of controls and the free blocks from the
 * top down. A running height links these steps, since each section starts where the one before it
 * ended. Extensions are copied and sorted once, and those of one kind are then run together, each
 * in an attempt of its own. Closing tells the OnClosed extensions and loads the scene that was
 * left.
 */
#include "framework/services/devmenu/hidden_window.h"

#include "engine/device/device.h"
#include "engine/device/display.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/scroll_bar.h"
#include "framework/core/host/catched_exception.h"
#include "framework/core/host/service_container.h"
#include "framework/core/scenes/loadable_async_operation.h"
#include "framework/core/settings/const_settings.h"
#include "framework/services/device/in_app_review.h"
#include "framework/services/devmenu/test_helper.h"

namespace ZEB {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using Placing = CanvasConstructor::Placing;

constexpr float rightScrollOffset = 25, singleControllLineHeight = 70;
constexpr float kTextLineHeight = 30, kLargestBuildText = 30;
constexpr Color kBuildTextOutline = kBlack.WithAlpha(0.5f);
constexpr float kTopMargin = 65; // clear of a banner
constexpr int kControlsInWideRow = 7, kControlsInNarrowRow = 4;
// Indexed by the value of Kind, so the order must stay that of the enum.
constexpr std::string_view kKindNames[] = {"BuildInfo", "Utility", "GUILine", "GUIBlock", "OnClosed"};

Ref<Image> Fill(std::string name, Ref<Object> parent, Color color, const Placing& placing = {}) {
    return CanvasConstructor::AddObject(std::move(name), parent, placing)->Add<Image>(color);
}

// Spans the parent's width, with the upper edge `top` below the parent's. The pivot is on that
// edge, so a change of height moves the lower edge alone.
void HangFromTop(UiRect& rect, float top, float height) {
    rect.anchorMin = rect.pivot = {0, 1};
    rect.anchorMax = {1, 1};
    rect.position = {0, -top};
    rect.size = {0, height};
}

std::string DescribeBuild() {
    const DeviceProfile& device = Device::Profile();
    return fmt::format(
        "{}: <b>{}</b>\nEngine: <b>{}</b> Framework: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
        Device::kAppId, Device::AppVersion(), Device::kEngineVersion, ConstSettings::version,
        device.processorCount, device.processorMhz, device.system, device.memoryMb, device.graphicsMemoryMb);
}

} // namespace

// Function has to be the alternative that entries of this kind hold. std::get throws on any other,
// and as it runs inside the attempt, a wrong entry is treated like one that fails by itself.
// Entries run in the order of extensions_, which is empty until FindExtensions.
template <class Function, class Attach>
int HiddenWindow::AttachExtensions(Kind type, Attach attach) {
    int attached = 0;
    for (const Extension& extension : extensions_) {
        if (extension.type != type) continue;
        attached += Utils::Attempt(fmt::format("Hidden menu attach {} extension failed. Target: {}",
                                               kKindNames[static_cast<int>(type)], extension.target),
                                   [&] { attach(std::get<Function>(extension.function)); });
    }
    return attached;
}

void HiddenWindow::OnInit() {
    isOpened() = true;
    StartRoutine(CreateGUI());
}

Routine HiddenWindow::CreateGUI() {
    const Display& display = Display::Get();
    // The share of the screen above the safe area. With a screen 2000 high and a safe area that
    // ends at 1900 it is 0.05, so a root 1000 units high starts its content at 65 + 50 = 115.
    const float notch = 1 - display.SafeArea().max.y / static_cast<float>(display.size.y);
    object->GetInParents<Canvas>()->Arrange();
    float height = kTopMargin + notch * object->Get<UiRect>()->Local().Size().y;
    // The content leaves the scrollbar's strip free.
    const auto step = [&](float progress) {
        // Both references are set by CreateMainContainer, so this must not be called before it;
        // the first wait is a plain NextFrame for that reason.
        mainContentTran_->Get<UiRect>()->size = {-rightScrollOffset, height};
        loadProgressRect_->anchorMax.x = progress;
        return NextFrame();
    };

    co_await NextFrame();
    CreateMainContainer();
    co_await step(0.2f);
    FindExtensions();
    co_await step(0.4f);
    height += CreateProjectInfoText(height);
    co_await step(0.5f);
    height += CreateControllLines(height);
    co_await step(0.7f);
    // The blocks give back the new total and not their own height, so it is assigned here rather
    // than added.
    mainContentTran_->Get<UiRect>()->size = {-rightScrollOffset, CreateControllBlocks(height)};
    // The parent is the plate named Loading; the bar goes with it.
    loadProgressRect_->object->Parent()->Destroy();
}

void HiddenWindow::CreateMainContainer() {
    object->Add<Image>(Color{0, 0.208f, 0.208f});
    mainContentTran_ = AddRectView(object, 1000);
    // Goes with the width set in CreateGUI: narrower by 25 and moved left by 12.5, so the room
    // freed lies on the right.
    mainContentTran_->Get<UiRect>()->position = {-rightScrollOffset / 2, 0};
    const Ref<Object> view = mainContentTran_->Parent();
    const Display& display = Display::Get();
    // Keeps the view between the side cutouts: a safe area from 120 to 2280 on a screen 2400 wide
    // gives anchors 0.05 and 0.95. The top is left to the starting height in CreateGUI.
    view->Get<UiRect>()->anchorMin.x = display.SafeArea().min.x / static_cast<float>(display.size.x);
    view->Get<UiRect>()->anchorMax.x = display.SafeArea().max.x / static_cast<float>(display.size.x);

    const Ref<Object> strip =
        Fill("Scroll", view, kWhite.WithAlpha(0.7f),
             {.anchors = {{1, 0}, {1, 1}}, .size = {rightScrollOffset, 0}, .pivot = {1, 0.5f}})
            ->object;
    const Ref<ScrollBar> bar = strip->Add<ScrollBar>();
    bar->view = view->Get<ScrollView>();
    bar->handle = Fill("Handle", strip, {0.63f, 1, 0.63f})->Box();

    const Ref<Object> loading = Fill("Loading", view, {0.6f, 0.6f, 0.6f, 0.7f})->object;
    // The left end stays at 0.1 and each step moves the right one, so progress 0.7 fills the width
    // from 0.1 to 0.7.
    loadProgressRect_ = Fill("Progress", loading, {0.3f, 1, 0.3f},
                             {.anchors = {{0.1f, 0.5f}, {0.2f, 0.5f}}, .size = {0, singleControllLineHeight}})
                            ->Box();
}

void HiddenWindow::FindExtensions() {
    extensions_ = Extension::All();
    // A stable sort of the copy: entries of equal priority keep the order in which the application
    // lists them, and the shared list is not reordered.
    std::ranges::stable_sort(extensions_, std::greater(), &Extension::priority);
}

float HiddenWindow::CreateProjectInfoText(float contentHeight) {
    std::string text = DescribeBuild();
    AttachExtensions<Extension::AddText>(Kind::BuildInfo, [&](auto add) { add(text); });
    // The last line break would count as one more, empty line. The build text alone has three
    // breaks; with one dropped, 2 + 1 lines give a height of 90.
    if (text.ends_with('\n')) text.pop_back();
    const float height = kTextLineHeight * static_cast<float>(std::ranges::count(text, '\n') + 1);

    Label& label = *AddText(text, mainContentTran_, height, contentHeight);
    label.object->name = "BuildInfo";
    label.alignment = TextAnchor::UpperCenter;
    label.color = kWhite;
    label.size = kLargestBuildText;
    label.outline = kBuildTextOutline;
    return height;
}

float HiddenWindow::CreateControllLines(float contentHeight) {
    const Ref<Object> list = AddVertical(mainContentTran_);
    CreateFixedControls(AddHorizontal(list));
    // One line for the fixed controls, then the utility rows, then one for each receiver, counted
    // before they run. GUILine entries are added below by the number that succeeded. With 2 rows,
    // 1 receiver and 3 entries that is 7 lines, or 490 units.
    std::size_t lines = 1 + CreateUtilityRows(list) + onCreateGUI().Count();
    Utils::Attempt("Hidden menu", [&] { onCreateGUI()(list); });
    lines += AttachExtensions<Extension::AddControls>(Kind::GUILine, [&](auto add) { add(list); });

    const float height = singleControllLineHeight * static_cast<float>(lines);
    HangFromTop(*list->Get<UiRect>(), contentHeight, height);
    return height;
}

void HiddenWindow::CreateFixedControls(Ref<Object> row) {
    AddButton(row, "Rate app", &OpenRateAppURL);
    AddToggle(row, "Test Helper", bool(World::Find<TestHelper>()), &ToggleTestHelper);
    AddButton(row, "Clear data", &Prefs::DeleteAllUnsaved);
    AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

int HiddenWindow::CreateUtilityRows(Ref<Object> list) {
    const int rowSize = Display::Get().Aspect() > 1 ? kControlsInWideRow : kControlsInNarrowRow;
    // An entry that fails is not counted, so one that fails as the first of its row leaves that row empty.
    int rows = 0, attached = 0;
    // Nine entries in rows of four make three rows, of 4, 4 and 1. The row in use is the list's
    // last child, so nothing else may be added to the list meanwhile.
    AttachExtensions<Extension::AddControls>(Kind::Utility, [&](auto add) {
        if (attached % rowSize == 0) {
            AddHorizontal(list);
            ++rows;
        }
        add(list->Children().back());
        ++attached;
    });
    return rows;
}

float HiddenWindow::CreateControllBlocks(float contentHeight) {
    // Each block gets the height that the one before it left. If one throws, the assignment does
    // not happen and the next starts from the same height.
    AttachExtensions<Extension::AddBlock>(
        Kind::GUIBlock, [&](auto add) { contentHeight = add(mainContentTran_, contentHeight); });
    return contentHeight;
}

void HiddenWindow::OpenRateAppURL() { Services::InAppReview::OpenBrowser(); }

void HiddenWindow::ToggleTestHelper(ChangeToggle&, bool enabled) {
    if (enabled) ServiceContainer::AddComponent<TestHelper>();
    else if (const auto helper = World::Find<TestHelper>()) helper->Destroy();
}

void HiddenWindow::CloseWindow() {
    // Told before the load begins, while the menu still exists.
    AttachExtensions<Extension::Notice>(Kind::OnClosed, [](auto tell) { tell(); });
    LoadableExtensions::OnComplete(World::LoadAsync(backToSceneName_),
                                   [](const AsyncOperationPtr&) { CreateEventSystemIfNotExist(); });
}

} // namespace ZEB
