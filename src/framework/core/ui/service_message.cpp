/*
 * Shows one shared toast whose text is replaced by each new call, and hides it by switching its
 * object off, at once or after a delay.
 */
#include "framework/core/ui/service_message.h"

namespace ZEB {

ServiceMessage& ServiceMessage::Show(std::string_view message, float duration) {
    // Without the template, a bare component takes its place; having no label, it is recognised by
    // IsEmptyPrefab.
    if (!CheckUIAgent(prefab_path, false)) CheckAgent();
    ServiceMessage& toast = *Instance();
    if (toast.IsEmptyPrefab()) return toast;
    toast.object->SetActive(true);
    // Drops the hiding planned for an earlier message: 3 s asked at 0 s and again at 2 s end at 5
    // s, not at 3 s.
    toast.CancelCalls();
    if (duration > 0) toast.HideDelay(duration);
    return toast.SetMessage(message);
}

void ServiceMessage::Hide(float delay) {
    if (!Instance()) return;
    if (delay > 0) Instance()->HideDelay(delay);
    else Instance()->HideMessage();
}

void ServiceMessage::HideMessage() {
    if (!IsEmptyPrefab()) object->SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    // Moves the anchor point and keeps the offset from it.
    if (const Ref<UiRect> rect = object->Get<UiRect>()) rect->Pin(PointOf(anchor), rect->position);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (message) message->alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string_view text) {
    if (message) message->SetText(text);
    return *this;
}

} // namespace ZEB
