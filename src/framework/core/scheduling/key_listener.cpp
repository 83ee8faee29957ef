/*
 * Polls a shared list of keys each frame and passes each press to the subscribers of one event.
 * Subscribing creates the agent and enables it, and the agent is disabled again when no one
 * listens or the list is empty. List and event live in a global, so they can be used before the
 * agent exists.
 */
#include "framework/core/scheduling/key_listener.h"

#include "engine/input/input.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace ZEB {
namespace {

struct WatchedKeys {
    std::vector<Key> keys{Key::Escape};
    SafeEvent<Key> pressed;
};

void SetListening(bool listening) {
    if (const auto listener = KeyListener::Instance()) listener->SetEnabled(listening);
}

bool StartListening() {
    KeyListener::CheckAgent();
    SetListening(true);
    return true;
}

} // namespace

ServiceEvent<Key> KeyListener::OnKeyPressed() {
    return {Global<WatchedKeys>().pressed, StartListening, [] { SetListening(false); }};
}

void KeyListener::AddKey(Key key, Callback<void(Key)> on_pressed) {
    auto& [keys, pressed] = Global<WatchedKeys>();
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    if (on_pressed) OnKeyPressed() += std::move(on_pressed);
    // A key without subscribers leaves the agent off; with subscribers, this wakes it again after
    // RemoveKey() emptied the list.
    SetListening(bool(pressed));
}

void KeyListener::RemoveKey(Key key) {
    auto& keys = Global<WatchedKeys>().keys;
    std::erase(keys, key);
    if (keys.empty()) SetListening(false);
}

void KeyListener::OnFrame() {
    if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    auto& [keys, pressed] = Global<WatchedKeys>();
    // Handlers may add or remove keys during the loop, which would invalidate iterators; an index
    // checked against the current size stays in range.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Input::Pressed(keys[i])) pressed.Invoke(keys[i]);
    }
}

} // namespace ZEB
