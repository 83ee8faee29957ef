/*
 * Gathers a language's JSON files into one sorted table, passing the same table to the reader of
 * each file.
 */
#include "kits/translation/translation_table.h"

#include "engine/core/assets.h"

namespace {

// Reads one topic into the table that all topics of a language share.
struct Topic {
    TranslationTable& table;
};

void FromJson(const Json& json, Topic& topic) {
    for (const auto& [key, text] : json.Fields()) {
        const auto [entry, added] = topic.table.try_emplace(key);
        // The table already holds the keys of the files read before, so this also catches a key
        // repeated across topics.
        if (!added) throw JsonError(key + ": this language already has a text of that key");
        text.ReadAs(key, entry->second);
    }
}

} // namespace

TranslationTable LoadTranslationTable(std::string_view folder) {
    const std::string location = "translations/" + std::string(folder);
    TranslationTable table;
    Topic topic{table};
    for (const std::string& path : Assets::List(location)) {
        // Files with other endings are passed over; a .json that fails to load is rejected.
        if (path.ends_with(".json") && !Assets::TryLoad(path, topic))
            Assets::Reject(path, "it cannot be read");
    }
    if (table.empty()) Assets::Reject(location, "it holds no texts");
    return table;
}
