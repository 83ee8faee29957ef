#pragma once

#include "framework/core/scenes/transition_handler.h"

namespace ZEB::SceneManagement {

// The default transition: the old scene stays until the new one replaces it.
class TransitionHandlerMain final : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

private:
    void PrepareTransition() override;
    void ChangeScene();
    Routine LoadAction() override;
};

// Unloads the old scene first, so that an ad and the new scene have its memory.
class TransitionViaEmpty final : public TransitionHandler {
public:
    TransitionViaEmpty(std::string scene, FadeType fade_type);

private:
    void PrepareTransition() override;
    Routine LeaveScene();
    Routine LoadAction() override;
};

} // namespace ZEB::SceneManagement
