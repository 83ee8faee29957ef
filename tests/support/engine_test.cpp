/*
 * Runs the application under test frame by frame, collects its log, and fails the test for errors
 * left there. The log, the data folder and the time belong to the fixture, so they outlast a
 * Restart: saved files are found again and the clock goes on.
 */
#include "support/engine_test.h"

#include "engine/core/strings.h"

void EngineTest::TearDown() {
    // The test may have ended it already. Quitting comes before the log is read, so errors logged
    // on the way out count too.
    if (app) Quit();
    for (const LogMessage& message : log_) {
        if (message.level >= LogLevel::Error)
            ADD_FAILURE() << "Logged: " << message.text << '\n' << message.trace;
    }
}

void EngineTest::Launch() {
    app = std::make_unique<Application>(LaunchOptions{dataDir.Path(), seed, now_});
    Log::SetEcho(false);
    // Listening begins before the launch, so that its errors are caught as well.
    Log::AddListener([this](const LogMessage& message) {
        const std::scoped_lock lock(logMutex_);
        log_.push_back(message);
    });
    BeforeLaunch();
    app->Launch(Game());
}

void EngineTest::Quit() {
    app->Quit();
    Kill();
}

void EngineTest::Restart() {
    Quit();
    Launch();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app->RunFrame(kFrame);
    now_ = Time::Utc();
}

void EngineTest::Play(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame and again after the last, so one that already
    // holds runs no frames.
    for (long left = std::lround(seconds / kFrame); !condition(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

int EngineTest::TakeLogged(std::string_view text) {
    const std::scoped_lock lock(logMutex_);
    // What is counted is erased, so a second call with the same text gives 0 unless it was logged
    // again.
    return static_cast<int>(
        std::erase_if(log_, [&](const LogMessage& message) { return Contains(message.text, text); }));
}

void glm::PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void glm::PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
