#pragma once

#include "engine/input/keys.h"
#include "framework/core/scenes/scene_loader.h"
#include "framework/core/ui/click_widgets.h"

namespace ZEB::SceneManagement {

class GoToSceneButton final : public PointerClickBase {
public:
    Scenes target = Scenes::None;
    std::string safeTarget; // a scene by name, in place of `target`
    bool resetGameMode = false;

private:
    void Click(const Pointer& eventData) override;
};

// Switches the scene when the back key is pressed.
class SwitchBackToScene final : public Component {
public:
    Scenes target_scene = Scenes::None;
    std::string sceneName; // in place of `target_scene`

    void Action() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ProcessKey(Key key) const;
};

// The base of the widgets that follow a transition's progress while they are enabled.
class LoadingWidget : public Component {
protected:
    virtual void Reset() { OnLoadProgressChange(0); }
    virtual void OnLoadProgressChange(float progress) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fills the image on its object.
class LoadingIndicator final : public LoadingWidget {
public:
    void UpdateIndicator(float progress);

private:
    void OnLoadProgressChange(float progress) override { UpdateIndicator(progress); }
};

// Writes a percentage into the label on its object.
class LoadingPercent final : public LoadingWidget {
public:
    void UpdatePercent(float percent);

private:
    void Reset() override;
    void OnLoadProgressChange(float progress) override { UpdatePercent(progress); }
};

// Widens its rectangle from the left edge of its parent.
class LoadingProgressRect final : public LoadingWidget {
    void OnLoadProgressChange(float progress) override;
};

} // namespace ZEB::SceneManagement
