/*
 * Answers text lookups from tables held in one global state, which is built, with all its tables,
 * on first use. A lookup goes through the current language and then the first one offered.
 * Changing the language only moves an index and raises an event, so texts handed out earlier stay
 * valid.
 */
#include "kits/translation/translations.h"

#include <array>
#include <set>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "kits/translation/translation_table.h"

namespace {

struct Offered {
    std::string_view name;
    std::string_view code; // ISO 639-1
    std::string_view folder;
};

// The first stands in for what the others lack.
constexpr std::array kOffered{
    Offered{Translations::kEnglish, "en", "english"},
    Offered{Translations::kRussian, "ru", "russian"},
};

// `field` chooses the member to compare, so one search serves both the device's code and the name
// given to SetLanguage.
std::optional<std::size_t> IndexBy(std::string_view Offered::* field, std::string_view wanted) {
    const auto found = std::ranges::find(kOffered, wanted, field);
    if (found == kOffered.end()) return std::nullopt;
    return found - kOffered.begin();
}

struct TranslationState {
    // All are read at once, so that a damaged table shows at the start and not in the middle of a game.
    TranslationState() {
        // In the order of kOffered, since `current` indexes both lists.
        for (const Offered& language : kOffered) tables.push_back(LoadTranslationTable(language.folder));
    }

    const std::string* Find(std::string_view key) const {
        // When the first language is the current one, its table is simply searched twice.
        for (const TranslationTable* table : {&tables[current], &tables.front()}) {
            if (const auto found = table->find(key); found != table->end()) return &found->second;
        }
        return nullptr;
    }

    std::vector<TranslationTable> tables;
    std::size_t current = IndexBy(&Offered::code, Device::Profile().language).value_or(0);
    std::set<std::string, std::less<>> reportedMissing;
    // Get returns a reference, so its empty answer needs a string that lives as long as the state.
    const std::string noText;
    Event<> languageChanged;
};

TranslationState& State() { return Global<TranslationState>(); }

} // namespace

const std::string& Translations::Get(std::string_view key) {
    TranslationState& state = State();
    if (const std::string* text = state.Find(key)) return *text;
    // Noted by key alone, so a missing text asked for in each frame warns once, whatever the
    // language.
    if (!state.reportedMissing.contains(key)) {
        state.reportedMissing.emplace(key);
        Log::Warning("There is no translation of \"{}\".", key);
    }
    return state.noText;
}

bool Translations::Has(std::string_view key) { return State().Find(key) != nullptr; }

std::string_view Translations::CurrentLanguage() { return kOffered[State().current].name; }

void Translations::SetLanguage(std::string_view name) {
    const std::optional<std::size_t> index = IndexBy(&Offered::name, name);
    if (!index) return Log::Warning("There is no language named \"{}\".", name);
    // The index changes before the event is raised, so listeners already read the new language.
    // Choosing the current one again raises nothing.
    if (std::exchange(State().current, *index) != *index) State().languageChanged();
}

Event<>& Translations::LanguageChanged() { return State().languageChanged; }
