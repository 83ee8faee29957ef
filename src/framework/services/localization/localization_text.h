#pragma once

#include <map>
#include <optional>

#include "framework/services/localization/language.h"
#include "framework/services/localization/text_format.h"

namespace ZEB::Localization {

struct LocalTextData {
    std::string key, text;
};

// The texts of one language.
struct LocalizationText {
    static constexpr std::string_view empty = "####";

    std::vector<LocalTextData> data;
    Language loaded_lang = Language::None;

    // False for a text that holds no table; throws for a malformed one. `lang_key` names the column of a CSV.
    static bool TryParse(std::string_view content, TextFormat format, std::optional<LocalizationText>& result,
                         std::string_view lang_key);

    // Of two entries with one key, the first. A missing key is an error only if there is no default.
    std::string Item(std::string_view key, std::string_view defVal) const;
};

struct CSVReader {
    using Row = std::map<std::string, std::string, std::less<>>;

    // The rows under the header, by column. A cell that is a number comes back in the number's own form.
    static std::vector<Row> Read(std::string_view data);
};

} // namespace ZEB::Localization
