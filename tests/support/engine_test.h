#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/temp_dir.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

// A running application on the virtual clock, over a data folder of its own. An error or exception in the
// log that the test did not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // What to launch: by default, one empty scene.
    virtual GameDefinition Game() { return {}; }
    // Runs in each new application before it is launched: the place for a device profile or asset overrides.
    virtual void BeforeLaunch() {}

    void SetUp() override { Launch(); }
    void TearDown() override;

    void Launch();
    void Quit();
    void Kill() { app.reset(); }
    void Restart();

    void Frames(int count = 1);
    void Play(double seconds);
    // Runs frames until the condition holds; false if it does not within `seconds` on the virtual clock.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 10);

    // How many messages, of any level, contain `text`. They count as expected and are forgotten.
    int TakeLogged(std::string_view text);

    TempDir dataDir;
    std::uint64_t seed = 1;
    std::unique_ptr<Application> app;

private:
    std::mutex logMutex_;
    std::vector<LogMessage> log_;
    WallTime now_ = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
} // namespace glm
