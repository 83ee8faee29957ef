#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// The files that come with the game, by their path under assets/. What the build bakes (music, the
// navigation mesh) is found by the same paths.
class Assets {
public:
    static std::optional<std::string> Read(std::string_view path);
    static std::filesystem::path Folder();

    // Reads a JSON asset into `target` through its FromJson. False when there is no such file; a malformed
    // one is a FatalError that names the file and the field.
    template <class T>
    static bool TryLoad(std::string_view path, T& target) {
        const std::optional<std::string> text = Read(path);
        if (!text) return false;
        try {
            FromJson(Json::Parse(*text), target);
        } catch (const JsonError& error) {
            Reject(path, error.what());
        }
        return true;
    }

    // A JSON asset without which the game cannot run.
    template <class T = Json>
    static T Load(std::string_view path) {
        T result{};
        if (!TryLoad(path, result)) Reject(path, "the file is missing");
        return result;
    }

    // The paths of the files directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    // Puts other contents, or no file, in the place of an asset for as long as the application runs.
    static void Override(std::string path, std::optional<std::string> contents);

    [[noreturn]] static void Reject(std::string_view path, std::string_view reason);
};
