#pragma once

#include "engine/storage/storage.h"

// Settings and small flags, by key. They reach the disk after Save(), at scene changes, in the background and
// at quit.
class Prefs {
public:
    static bool Has(std::string_view key) { return Store().Find(kPrefs, key) != nullptr; }

    static int GetInt(std::string_view key, int fallback = 0) { return Store().Get(kPrefs, key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) {
        return Store().Get(kPrefs, key, fallback);
    }
    static std::string GetString(std::string_view key, std::string fallback = {}) {
        return Store().Get(kPrefs, key, std::move(fallback));
    }
    static void SetInt(std::string_view key, int value) { Store().Put(kPrefs, key, value); }
    static void SetFloat(std::string_view key, float value) { Store().Put(kPrefs, key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().Put(kPrefs, key, value); }

    static void Delete(std::string_view key) { Store().Erase(kPrefs, key); }
    // Also saves, so that it goes together with a save that is deleted in the same frame.
    static void DeleteAll() {
        Store().Clear(kPrefs);
        Save();
    }
    // Only in memory until the next save, which may never come before the game is killed.
    static void DeleteAllUnsaved() { Store().Clear(kPrefs); }
    // With this frame's commit.
    static void Save() { Store().ReleasePrefs(); }

private:
    static constexpr auto kPrefs = Storage::Section::Prefs;

    static Storage& Store() { return Storage::OfApplication(); }
};
