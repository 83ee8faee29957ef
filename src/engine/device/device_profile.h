#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

enum class Platform { Android, IOS, Desktop };
enum class Reachability { None, Carrier, Wifi };

// The device that the game believes it runs on. The default is an Android phone.
struct DeviceProfile {
    // What notches and rounded corners take off each edge of the screen, in pixels.
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Platform platform = Platform::Android;
    std::string model = "Phone";
    std::string system = "Android 14";
    std::string language = "en"; // ISO 639-1
    std::string country = "US";  // ISO 3166-1, or empty when unknown
    int utcOffsetMinutes = 0;    // of the device's clock, east of UTC: 180 in Moscow
    Reachability reachability = Reachability::Wifi;
    Insets safeArea;
    int processorCount = 8;
    int processorMhz = 2400;
    int memoryMb = 6144;
    int graphicsMemoryMb = 1024;
    bool noAds = false;
    bool developmentBuild = false; // The logs say more.
    // One record for each stand-in of an outside service, which reads its own: "mediation", "store", ...
    Json services = Json::Record();

    // The defaults, with the language, country and clock offset of the host.
    static DeviceProfile OfHost();
    // Changes the fields that a JSON file names. A malformed file is a FatalError.
    void ApplyFile(const std::filesystem::path& path);
};

// Changes only the fields that are named, down to single fields of a service. Unknown names are errors.
void FromJson(const Json& json, DeviceProfile& profile);
