/*
 * Parses one text table into key and text pairs and looks texts up by key. TryParse picks a reader
 * by format, and the readers share one contract: an empty optional means the content holds no
 * table, an exception that it is malformed. For CSV, CSVReader::Read first makes a map from column
 * to cell of each line, then ReadCsv takes out a single language's column.
 */
#include "framework/services/localization/localization_text.h"

#include <algorithm>
#include <pugixml.hpp>

#include "framework/services/devmenu/zeb_debug.h"

namespace ZEB::Localization {

void FromJson(const Json& json, LocalTextData& entry) {
    json.Read("key", entry.key);
    json.Read("text", entry.text);
}

namespace {

using Entries = std::optional<std::vector<LocalTextData>>;

Entries ReadJson(std::string_view content) {
    const Json json = Json::Parse(content);
    // A missing member leaves its field empty, so "{}" is a table without entries.
    if (json.IsRecord() && !json.Find("data")) return std::vector<LocalTextData>();
    return json["data"].As<Entries>();
}

Entries ReadXml(std::string_view content) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(content.data(), content.size()); !parsed)
        throw std::runtime_error(parsed.description());
    // In pugixml a child of a null node is a null node again, so one test below covers both
    // lookups.
    const pugi::xml_node data = document.child("LocalizationText").child("data");
    if (!data) return std::nullopt;
    std::vector<LocalTextData> entries;
    for (const pugi::xml_node entry : data.children("LocalTextData"))
        entries.push_back({entry.child_value("key"), entry.child_value("text")});
    return entries;
}

Entries ReadCsv(std::string_view content, std::string_view column) {
    const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    if (rows.empty()) throw std::runtime_error("The table has no rows.");
    if (!rows.front().contains(column)) return std::nullopt;
    std::vector<LocalTextData> entries;
    for (const CSVReader::Row& row : rows) {
        const auto key = row.find("Keys"), text = row.find(column);
        if (key == row.end()) throw std::runtime_error("A row has no key.");
        // A row that ends before this column still gives an entry, with an empty text. Item then
        // finds the key and returns that empty text instead of its default.
        entries.push_back(
            {std::string(Trim(key->second)), text == row.end() ? "" : std::string(Trim(text->second))});
    }
    return entries;
}

// At each comma that an even number of quotes follows on its line, as ",(?=(?:[^"]*"[^"]*")*(?![^"]*"))"
// splits. On a line with an odd number of quotes that is not the same as "outside quotes".
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    // For a,"b,c" the count starts at 2. The first comma has 2 quotes after it and splits; the
    // second has 1 and stays in its cell. The quotes themselves are kept for CellValue to strip.
    std::size_t quotesAfter = std::ranges::count(line, '"');
    for (const char c : line) {
        quotesAfter -= c == '"';
        if (c == ',' && quotesAfter % 2 == 0) cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

// Whole numbers are tried before float, so that an int does not lose digits to float's precision.
// What parses as infinity or NaN stays text, and a cell of nothing but quotes becomes empty.
std::string CellValue(std::string cell) {
    cell.erase(0, cell.find_first_not_of('"'));
    cell.erase(cell.find_last_not_of('"') + 1);
    std::erase(cell, '\\');
    if (const auto whole = ParseNumber<int>(cell)) return std::to_string(*whole);
    const auto real = ParseNumber<float>(cell);
    return real && std::isfinite(*real) ? fmt::format("{}", *real) : cell;
}

} // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    // A line ending of "\r\n" turns into two breaks and so an extra empty line, which the test for
    // an empty first cell drops below.
    const std::vector<std::string> lines = Split(ReplaceAll(data, "\r", "\n"), '\n');
    const std::vector<std::string> header = SplitCells(lines.front());
    std::vector<Row> rows;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> cells = SplitCells(line);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Cells beyond the header are dropped, and a short line leaves its last columns out of the
        // map, so readers must look a column up before using it.
        for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
            row[header[i]] = CellValue(cells[i]);
    }
    return rows;
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format,
                                std::optional<LocalizationText>& result, std::string_view lang_key) {
    // Cleared first, so that neither a false return nor an exception leaves an earlier table in
    // the result.
    result.reset();
    Entries entries = IsJson(format)                   ? ReadJson(content)
                      : IsXml(format)                  ? ReadXml(content)
                      : format == TextFormat::Obsolete ? ReadCsv(content, lang_key)
                                                       : std::nullopt;
    if (entries) result = {std::move(*entries)};
    return result.has_value();
}

std::string LocalizationText::Item(std::string_view key, std::string_view defVal) const {
    if (const auto entry = std::ranges::find(data, key, &LocalTextData::key); entry != data.end())
        return entry->text;
    if (!defVal.empty()) return std::string(defVal);
    Utility::kLocalizationLog.Error(fmt::format("Text with key '{}'  does not exist .", key));
    return std::string(empty);
}

} // namespace ZEB::Localization
