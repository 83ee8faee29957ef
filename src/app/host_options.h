#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "engine/device/device_profile.h"

// The part of the command line that the game and playtest share. The header is slow to compile: keep it to
// the programs' main files.
struct HostOptions {
    static constexpr int kLargestSide = 8192;
    static constexpr int kUsageStatus = 2;

    std::string dataDir, deviceFile;
    Int2 size{1280, 720};

    void AddTo(CLI::App& program) {
        program.failure_message([](const CLI::App*, const CLI::Error& error) {
            return std::string(error.what()) + ". Try --help.\n";
        });
        program.add_option("--data-dir", dataDir, "The folder for the save and the preferences")
            ->type_name("DIR");
        program.add_option("--device", deviceFile, "A JSON device profile: language, safe area, ...")
            ->type_name("FILE");
        program
            .add_option_function<std::string>(
                "--size", [this](const std::string& text) { size = ParseSize(text); },
                "The screen's size in pixels (1280x720)")
            ->type_name("WxH");
    }

    // `profile`, with what the device file says on top.
    DeviceProfile Applied(DeviceProfile profile) const {
        if (!deviceFile.empty()) profile.ApplyFile(deviceFile);
        return profile;
    }

private:
    static Int2 ParseSize(const std::string& text) {
        const std::vector<std::string> sides = Split(text, 'x');
        const Int2 parsed(ParseNumber<int>(sides.front()).value_or(0),
                          ParseNumber<int>(sides.back()).value_or(0));
        if (sides.size() == 2 && std::min(parsed.x, parsed.y) > 0 &&
            std::max(parsed.x, parsed.y) <= kLargestSide)
            return parsed;
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
};
