// The part of SceneLoaderBase that keeps and runs load units.
#include <algorithm>

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/core/ui/service_message.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "framework/services/localization/languages.h"

namespace ZEB::SceneManagement {
namespace {

using Utility::kSceneLog;

struct LoadUnits : std::vector<LoadablePtr> {};

std::vector<LoadablePtr>& Queue() { return Global<LoadUnits>(); }
auto FirstWaiting() { return std::ranges::find(Queue(), false, &ILoadable::isDone); }

Routine Drive(LoadablePtr unit) {
    try {
        co_await unit->GetEnumerator();
    } catch (const std::exception& e) {
        kSceneLog.Exception("Loadable", e);
    }
}

// One transition's pass over the queue, with its progress and its download message.
class LoadResources {
public:
    static Routine Run() {
        kSceneLog.Log(fmt::format("Load resources for scene count: {}", Queue().size()));
        LoadResources step;
        for (auto next = FirstWaiting(); next != Queue().end(); next = FirstWaiting()) {
            step.donePercent_ = static_cast<float>(next - Queue().begin()) / Queue().size();
            co_await step.HandleLoadable(*next);
        }
        step.HandleMessage({});
        Queue().clear();
        kSceneLog.Log("Load resources for scene done!");
    }

private:
    Routine HandleLoadable(LoadablePtr unit) {
        kSceneLog.Log("Load resources for scene: " + unit->identifier());
        // Beside this routine, so that a transition that is stopped does not leave the unit half loaded.
        const RoutineHandle work = CoroutineHandler::Start(Drive(unit), false);
        while (work) {
            UpdateLoadPercent(unit->progress());
            co_await NextFrame();
            HandleMessage(unit->GetProgressBytesString());
        }
        co_await EndOfFrame();
    }

    void UpdateLoadPercent(float progress) {
        const float target = donePercent_ + progress / std::max<std::size_t>(Queue().size(), 1);
        loadPercent_ = MoveTowards(loadPercent_, target, Time::Delta());
        SceneLoaderBase::ChangeLoadProgress(loadPercent_);
    }

    void HandleMessage(const std::string& progressBytes) {
        if (progressBytes.empty()) {
            if (std::exchange(toast_, nullptr)) ServiceMessage::Hide(0);
            return;
        }
        if (!toast_) {
            toast_ = ServiceMessage::Show(message_, 0)
                         .SetPosition(TextAnchor::LowerCenter)
                         .SetAlligment(TextAnchor::UpperRight);
        }
        toast_->SetMessage(progressBytes + message_);
    }

    const std::string message_ = Languages::GetLanguage() == Language::Russian
                                     ? " Пожалуйста, подождите, скачивается обновление."
                                     : " Please wait, the update is downloading.";
    Ref<ServiceMessage> toast_;
    float donePercent_ = 0;
    float loadPercent_ = 0;
};

} // namespace

const std::vector<LoadablePtr>& SceneLoaderBase::LoadQueue() { return Queue(); }

void SceneLoaderBase::AddLoadable(LoadablePtr loadable) {
    if (loadable && !loadable->isDone()) Queue().push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const LoadablePtr& loadable) {
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    for (const LoadablePtr& unit : std::vector(Queue())) {
        if (unit->identifier() != identifier) continue;
        kSceneLog.Attempt("Loadable", [&] { unit->Dispose(); });
        std::erase(Queue(), unit);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (FirstWaiting() == Queue().end()) Queue().clear();
    return !Queue().empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources::Run();
    kSceneLog.Log("Not found waiting respurces for target scene");
    return {};
}

} // namespace ZEB::SceneManagement
