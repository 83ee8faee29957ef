#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/storage/storage.h"

// The player's progress, by key. All that is saved in one frame reaches the disk together, at its end.
class SaveFile {
public:
    static bool Has(std::string_view key) { return Store().Find(kValues, key) || Store().Find(kBlobs, key); }
    static void Save(std::string_view key, Json value) { Store().Put(kValues, key, std::move(value)); }
    // `fallback` when there is no value, or one of another type.
    template <class T>
    static T Load(std::string_view key, T fallback) {
        return Store().Get(kValues, key, std::move(fallback));
    }

    // For pictures and the like. What was never saved is empty.
    static void SaveBytes(std::string_view key, std::string bytes) {
        Store().Put(kBlobs, key, std::move(bytes));
    }
    static std::string LoadBytes(std::string_view key) { return Store().Get(kBlobs, key, std::string()); }

    static void Delete(std::string_view key) {
        for (const Storage::Section section : {kValues, kBlobs}) Store().Erase(section, key);
    }
    static void DeleteAll() {
        for (const Storage::Section section : {kValues, kBlobs}) Store().Clear(section);
    }
    // Everything but what is saved under these keys.
    static void DeleteAllBut(std::span<const std::string_view> kept) {
        for (const Storage::Section section : {kValues, kBlobs}) {
            std::vector<std::string> gone;
            for (const auto& [key, value] : Store().All(section))
                if (std::ranges::find(kept, key) == kept.end()) gone.push_back(key);
            for (const std::string& key : gone) Store().Erase(section, key);
        }
    }

private:
    static constexpr auto kValues = Storage::Section::Save;
    static constexpr auto kBlobs = Storage::Section::Blobs;

    static Storage& Store() { return Storage::OfApplication(); }
};
