/*
 * Passes the engine's pause, focus and quit callbacks on to events held in a global, apart from
 * the component, so they do not depend on its lifetime. Each accessor pairs its event with
 * StartAgent, which makes the agent if there is none.
 */
#include "framework/core/host/application_event_agent.h"

#include "engine/storage/prefs.h"

namespace ZEB {
namespace {

struct ApplicationEvents {
    SafeEvent<bool> pause, focus;
    SafeEvent<> quit;
};

bool StartAgent() {
    ApplicationEventAgent::CheckAgent();
    return true;
}

} // namespace

ServiceEvent<bool> ApplicationEventAgent::OnPause() {
    return {Global<ApplicationEvents>().pause, StartAgent};
}
ServiceEvent<bool> ApplicationEventAgent::OnFocus() {
    return {Global<ApplicationEvents>().focus, StartAgent};
}
ServiceEvent<> ApplicationEventAgent::OnQuit() { return {Global<ApplicationEvents>().quit, StartAgent}; }

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    Global<ApplicationEvents>().pause.Invoke(paused);
}
void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    Global<ApplicationEvents>().focus.Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    Global<ApplicationEvents>().quit.Invoke();
    // Saved after the handlers, so that preferences they set while quitting are included.
    Prefs::Save();
}

} // namespace ZEB
