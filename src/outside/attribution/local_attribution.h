#pragma once

#include "engine/core/routine.h"
#include "outside/attribution/attribution_service.h"
#include "outside/journal.h"
#include "outside/mediation/mediation.h"

// Keeps what it is told in the data folder, and answers with the network that its settings name. It never
// writes the app key or the advertising identifier down.
class LocalAttribution final : public AttributionService, public Tracked {
public:
    LocalAttribution();

    static Journal JournalIn(const std::filesystem::path& dataDir) {
        return Journal(dataDir / "attribution.jsonl");
    }

    void UseAppKey(const std::string&) override {}
    void SetStore(Store store) override { store_ = store; }
    void OptIn() override { optedIn_ = true; }
    bool FollowConsent() override;
    std::optional<std::string> AdvertisingId() override;
    void Connect() override;

    void FollowMediationRevenue() override;
    void ReportImpression(ImpressionForm form, const std::string& json) override;
    void SendEvent(const std::string& name, const std::string& value) override;
    void RequestAttribution(Callback<void(Answer)> answer) override;

    std::string CustomerUserId() const override { return customerUserId_; }
    void SetCustomerUserId(const std::string& id) override { customerUserId_ = id; }
    std::string InstallationId() const override;

private:
    void Note(std::string_view name, Json parameters);
    void NoteRevenue(const std::string& unitId, const AdPtr& ad);
    Routine Reply(Callback<void(Answer)> answer);

    Journal journal_;
    Store store_ = Store::Unspecified;
    bool optedIn_ = false;
    std::string customerUserId_;
};
