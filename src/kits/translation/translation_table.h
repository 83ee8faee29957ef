#pragma once

#include <map>
#include <string>
#include <string_view>

// The texts of one language, by key.
using TranslationTable = std::map<std::string, std::string, std::less<>>;

// Joins all of assets/translations/<folder>/*.json, one file a topic, each a record of key to text. A
// malformed file, a key that is given twice and a folder without texts are each a FatalError.
TranslationTable LoadTranslationTable(std::string_view folder);
