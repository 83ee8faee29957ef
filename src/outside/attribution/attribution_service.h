#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"

// Tells where an install came from, and is told what it earns.
class AttributionService {
public:
    enum class Store { Unspecified, Main, Alternative, Other };
    // The two forms in which the service takes an impression's revenue.
    enum class ImpressionForm { Mediation, Generic };
    using Answer = std::map<std::string, std::string>;

    virtual ~AttributionService() = default;

    virtual void UseAppKey(const std::string& key) = 0;
    virtual void SetStore(Store store) = 0;
    virtual void OptIn() = 0;
    // Opts in or out as the user told the consent dialog, and says which.
    virtual bool FollowConsent() = 0;
    // The device's advertising identifier; none when the device cannot be asked.
    virtual std::optional<std::string> AdvertisingId() = 0;
    virtual void Connect() = 0;

    virtual void FollowMediationRevenue() = 0;
    virtual void ReportImpression(ImpressionForm form, const std::string& json) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value = {}) = 0;
    // The answer comes in a later frame, empty when there is none, and maybe more than once.
    virtual void RequestAttribution(Callback<void(Answer)> answer) = 0;

    virtual std::string CustomerUserId() const = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual std::string InstallationId() const = 0;
};
