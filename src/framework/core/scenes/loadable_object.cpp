#include "framework/core/scenes/loadable_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/device/device.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/scheduling/coroutine_handler.h"
#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB {

using SceneManagement::SceneLoaderBase;

namespace {

bool Covers(const SceneNames& scenes, const std::string& scene) {
    return scenes.empty() || scenes.contains(scene);
}

} // namespace

LoadableObject& LoadableObject::LoadAsync() {
    if (isDone_ || loadPrepared_) return *this;
    loadMode_ = modeLoadAsync;
    CoroutineHandler::Start(GetDefaultLoader(), false);
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (!RefusedAsDone("LoadForNextScene")) SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (RefusedAsDone("LoadOnZeroScene")) return *this;
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

bool LoadableObject::RefusedAsDone(std::string_view operation) const {
    if (isDone_)
        Utility::kSceneLog.Error(
            fmt::format("LoadableObject already loaded, but you try call {}().", operation));
    return isDone_;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
    if (isDone_) return *this;
    if (SceneLoaderBase::IsLoadingLevel() && Covers(scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependentScenes_) SceneLoaderBase::RemoveOffer(shared_from_this());
    } else if (!dependentScenes_) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependentScenes_ = std::move(scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;
    const auto self = shared_from_this();
    SceneLoaderBase::RemoveOffer(self);
    SceneLoaderBase::RemoveLoadable(self);
    dependentScenes_.reset();
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (current_scene != target_scene && Covers(ScenesList(), target_scene))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

Routine LoadableObject::GetEnumerator() {
    loadMode_ = modeLoadForNextScene;
    return loadPrepared_ ? WaitUntilDone(shared_from_this()) : GetDefaultLoader();
}

// A unit that fails is done all the same, or every later transition would wait for it.
Routine LoadableObject::RunLoader(std::shared_ptr<LoadableObject> unit) {
    unit->isDone_ = false;
    unit->loadPrepared_ = true;
    try {
        co_await unit->GetInstruction();
    } catch (const std::exception& e) {
        Utility::kSceneLog.Exception("Loadable", e);
    }
    if (unit->loadPrepared_) unit->isDone_ = true;
}

Routine LoadableObject::WaitUntilDone(LoadablePtr unit) {
    co_await Until([&] { return unit->isDone(); });
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view kScheme = "https://";
    const auto illegal = [](unsigned char c) {
        return c <= ' ' || c == 0x7F || Contains("\"<>\\^`{|}", std::string(1, c));
    };
    return identifier_.size() > kScheme.size() &&
           EqualsIgnoreCase(identifier_.substr(0, kScheme.size()), kScheme) &&
           identifier_.find_first_of("/:?#", kScheme.size()) != kScheme.size() &&
           std::ranges::none_of(identifier_, illegal);
}

std::string LoadableObject::GetProgressBytesString() const {
    if (contentLength_ == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(contentLength_)),
                         contentLength_);
}

// The unit is the whole part of the logarithm to base 1024 of the total taken as a float, so a total that a
// float rounds up to the next unit is counted in it: 1073741823 bytes are 1 Gb. Beyond gigabytes, gigabytes
// still.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::string_view kUnits[] = {"b", "Kb", "Mb", "Gb"};
    constexpr double kUnitStep = 1024;
    const float power = std::floor(
        static_cast<float>(std::log(static_cast<double>(static_cast<float>(total))) / std::log(kUnitStep)));
    const int unit =
        power >= 1 ? std::min(static_cast<int>(power), static_cast<int>(std::size(kUnits)) - 1) : 0;
    const double divisor = std::pow(kUnitStep, unit);
    const auto inUnits = [divisor](std::int64_t bytes) {
        return std::nearbyint(static_cast<double>(bytes) / divisor * 100) / 100; // halves to even
    };
    const NumberFormat& culture = Device::Culture();
    return fmt::format("{}/{} {}", culture.General(inUnits(current)), culture.General(inUnits(total)),
                       kUnits[unit]);
}

float LoadableObject::LoadableEnumerator::progress() const { return Repeat(Time::Now() * 0.3f, 1); }

} // namespace ZEB
