#pragma once

#include "engine/scene/object.h"
#include "engine/storage/save_file.h"
#include "outside/analytics/analytics_service.h"
#include "outside/service.h"

// Has the analytics service check that it can run here.
class initfb final : public Component {
public:
    bool Available() const { return available_; }

private:
    void OnStart() override { StartRoutine(Check()); }

    Routine Check() {
        const std::string status = co_await Service<AnalyticsService>().CheckDependencies();
        available_ = status == AnalyticsService::kAvailable;
        if (!available_) Log::Error("The analytics service cannot run here: {}", status);
    }

    bool available_ = false;
};

// Reads how often the game has been started, if a save says so.
class AppMetricaEvents final : public Component {
public:
    int StartGame() const { return startGame_; }

private:
    void OnInit() override { startGame_ = SaveFile::Load("CountStartGame", 0); }

    int startGame_ = 0;
};
