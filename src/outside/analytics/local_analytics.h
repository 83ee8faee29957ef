#pragma once

#include "outside/analytics/analytics_service.h"
#include "outside/journal.h"

// Keeps the events in the data folder, each as {"name": ..., "parameters": {...}}. Nothing leaves the
// machine.
class LocalAnalytics final : public AnalyticsService {
public:
    LocalAnalytics();

    static Journal JournalIn(const std::filesystem::path& dataDir) {
        return Journal(dataDir / "analytics.jsonl");
    }

    Completion<std::string> CheckDependencies() override;
    void Send(std::string_view event, const Parameters& parameters) override;
    std::uint64_t SessionId() const override { return sessionId_; }

private:
    Journal journal_;
    std::uint64_t sessionId_;
};
