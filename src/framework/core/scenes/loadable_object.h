#pragma once

#include <optional>

#include "framework/core/scenes/loadable.h"
#include "framework/core/scenes/scene_offer.h"

namespace ZEB {

// The base of most load units; always held by a shared_ptr. It can load at once, inside the next transition,
// or, standing among the scene offers, inside every transition to certain scenes.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    enum LoadMode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };
    class LoadableEnumerator;

    explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

    LoadableObject& LoadAsync();
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    // In the start-up scene it waits for the first transition; later it starts at once, and the next
    // transition waits for it.
    LoadableObject& LoadOnZeroScene();
    // No scenes means all.
    LoadableObject& SetNecessaryFor(SceneNames scenes);
    LoadableObject& ClearNecessaryAll();

    LoadMode loadMode() const { return loadMode_; }
    // Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    Routine GetDefaultLoader() { return RunLoader(shared_from_this()); }
    static Routine WaitUntilDone(LoadablePtr unit);
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    std::string identifier() const override { return identifier_; }
    bool isDone() const override { return isDone_; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { isDone_ = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !isDone_ && dependentScenes_; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    bool CanBeShown(const std::string&) override { return false; }
    OfferReply OnShow(const std::string&) override { return OfferReply::Skipped; }
    SceneNames ScenesList() override { return dependentScenes_.value_or(SceneNames()); }
    std::string OfferScene() override { return {}; }
    bool type() const override { return false; }

protected:
    // The unit's own work. The unit lives for as long as it runs.
    virtual Routine GetInstruction() = 0;

    std::string identifier_;
    bool isDone_ = false;
    bool loadPrepared_ = false; // A subclass that resets itself clears it, and is then not marked done.
    LoadMode loadMode_ = modeNotLoad;
    std::int64_t contentLength_ = 0;

private:
    static Routine RunLoader(std::shared_ptr<LoadableObject> unit);
    bool RefusedAsDone(std::string_view operation) const;

    std::optional<SceneNames> dependentScenes_;
};

// Any routine as a load unit.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine instruction, std::string identifier)
        : LoadableObject(std::move(identifier)), instruction_(std::move(instruction)) {}

    // A sawtooth, since the real progress is not known.
    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction_); }

    Routine instruction_;
};

} // namespace ZEB
