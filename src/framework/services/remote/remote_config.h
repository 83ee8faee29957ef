#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "framework/core/scenes/loadable.h"

namespace ZEB {

// The framework's remote values, each read with a default. The service behind it is made on first use.
class RemoteConfig {
public:
    // As a load unit, it is done when its fetch has ended, well or not. A read throws for a value that is not
    // there or not of the type.
    class IService : public ILoadable {
    public:
        virtual void OnUpdated(Action receiver) = 0;
        virtual std::string GetString(std::string_view key) const = 0;
        virtual int GetInt(std::string_view key) const = 0;
        virtual bool GetBool(std::string_view key) const = 0;
        virtual std::optional<Json> GetDictionary(std::string_view key) const = 0;

        float progress() const override { return isDone() ? 1 : 0; }
        std::string GetProgressBytesString() const override { return {}; }
        void Dispose() override {}
    };
    class InvalidService;

    static const std::shared_ptr<IService>& GetService();
    static bool IsUpdated();
    // In the frame after the fetch has ended; at once if it has.
    static void Update(const Action& callback);
    static void UpdateWhileSceneLoading();

    static std::string GetString(std::string_view key, std::string defaultValue,
                                 bool throwOnNotFound = false);
    static int GetInt(std::string_view key, int defaultValue, bool throwOnNotFound = false);
    static bool GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound = false);
    static std::optional<Json> GetDictionary(std::string_view key, std::optional<Json> defaultValue,
                                             bool throwOnNotFound = false);
};

} // namespace ZEB
