#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// A scene that the game can load. Its builder makes objects with Object::Create; they stay inactive until it
// returns.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

// The objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    static constexpr int kNotInBuild = -1;

    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // False while its builder runs.
    bool Loaded() const { return loaded_; }
    // Game time since it was activated, in seconds.
    float SinceLoaded() const;
    const std::vector<Ref<Object>>& Roots() const { return roots_; }

private:
    friend class Object;
    friend class World;

    void Activate();
    void DestroyObjects();

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    float loadedAt_ = 0; // game time
    std::vector<Ref<Object>> roots_;
};
