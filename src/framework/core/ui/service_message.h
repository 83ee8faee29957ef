#pragma once

#include "engine/ui/label.h"
#include "framework/core/host/agent_object.h"

namespace ZEB {

// A toast above everything. Without its template, a placeholder stands in that ignores every call.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static constexpr std::string_view prefab_path = "ServiceMessage";

    Ref<Label> message;

    // For so many seconds of game time; for 0, until it is hidden.
    static ServiceMessage& Show(std::string_view message, float duration);
    static void Hide(float delay);

    void HideDelay(float delay) { CallAfter(delay, {this, &ServiceMessage::HideMessage}); }
    void HideMessage();
    // On the screen.
    ServiceMessage& SetPosition(TextAnchor anchor);
    // Of its text.
    ServiceMessage& SetAlligment(TextAnchor anchor);
    ServiceMessage& SetMessage(std::string_view text);

private:
    bool IsEmptyPrefab() const { return !message; }
};

} // namespace ZEB
