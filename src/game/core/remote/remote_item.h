#pragma once

#include <memory>
#include <string>
#include <vector>

enum class ConfigItemType { CoffeeBreak };

// A record that is parsed from a remote value.
struct IBaseItemClass {
    virtual ~IBaseItemClass() = default;
};

// When the game pauses for an interstitial. Times are seconds.
struct CoffeBreakStructure final : IBaseItemClass {
    bool IsActive = false;
    bool WaitUntilCarConstruction = true; // On the first launch, not before the first car is built.
    float WarnDelay = 3;
    float FirstLaunchCooldown = 240;
    float Cooldown = 120;
    // These switch two other interstitials off.
    bool LockDetailsInter = false, LockTeleportInter = false;
};

// One remote value: its name, its packaged default, and the record that it has become.
class RemoteItem {
public:
    RemoteItem(ConfigItemType type, std::string param, std::string jsonDefault)
        : type_(type), param_(std::move(param)), jsonDefault_(std::move(jsonDefault)) {}
    virtual ~RemoteItem() = default;

    ConfigItemType Type() const { return type_; }
    const std::string& ParamName() const { return param_; }
    const std::string& JsonDefault() const { return jsonDefault_; }

    // Makes a new record of `Value`, or of the default when that is empty. Throws for a malformed one.
    virtual void ParseDataFromJsonOrUseDefault() = 0;
    void DebugLog() const;

    std::string Value;
    std::shared_ptr<const IBaseItemClass> CurrentClass;

private:
    ConfigItemType type_;
    std::string param_, jsonDefault_;
};

struct RemoteConfigData {
    std::vector<std::shared_ptr<RemoteItem>> RemoteItems;

    template <class T>
    std::shared_ptr<const T> GetConfig(ConfigItemType type) const {
        for (const auto& item : RemoteItems) {
            if (item && item->Type() == type) return std::dynamic_pointer_cast<const T>(item->CurrentClass);
        }
        return nullptr;
    }
};
