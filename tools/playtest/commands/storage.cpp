/*
 * Lets a script put values into the storage before the game runs, list what is stored and which
 * events were sent, and check either against a value. Storage is reached through a callback given
 * to WithStorage, and events come from the journal in the data folder. The conditions read their
 * words once, keep the comparison as a function pointer that is null when only presence is asked
 * for, and look up the data at each call.
 */
#include "outside/analytics/local_analytics.h"
#include "playtest/vocabulary.h"

namespace {

using Section = Storage::Section;
using Comparison = bool (*)(const Json& stored, const Json& given);

// A stored value that is not a number fails every ordering: for a stored text, both `< 3` and `>=
// 3` are false.
template <class Order>
bool Ordered(const Json& stored, const Json& given) {
    return stored.IsNumber() && Order()(stored.As<double>(), given.As<double>());
}

constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {"==", [](const Json& stored, const Json& given) { return stored == given; }},
    {"!=", [](const Json& stored, const Json& given) { return stored != given; }},
    {"<", &Ordered<std::less<>>},
    {"<=", &Ordered<std::less_equal<>>},
    {">", &Ordered<std::greater<>>},
    {">=", &Ordered<std::greater_equal<>>}};

// Takes only the sign off the words. The value to compare with comes next and is left to the
// caller.
Comparison ReadComparison(Words& words) {
    for (const auto& [sign, compare] : kComparisons) {
        if (words.Skip(sign)) return compare;
    }
    throw ScriptError("expected one of == != < <= > >=");
}

void Given(Playthrough& game, Words& words, Json&) {
    if (game.Running()) throw ScriptError("the game is running, and what it has stored is its own");
    const bool isSave = words.Skip("save");
    if (!isSave && !words.Skip("pref")) throw ScriptError("expected save or pref");
    // Key and value are read before the storage is opened, so a malformed line throws before
    // anything is put.
    const std::string key = words.Word();
    const Json value = words.Value();
    game.WithStorage([&](Storage& storage) {
        storage.Put(isSave ? Section::Save : Section::Prefs, key, value);
        storage.ReleasePrefs();
        if (!storage.Commit()) throw ScriptError("cannot write to the data folder");
    });
}

template <Section kSection>
void ListStored(Playthrough& game, Words&, Json& answer) {
    Json::Record values;
    game.WithStorage([&](Storage& storage) {
        // Copies the entries, so that the answer holds nothing of the storage once the callback is
        // over.
        for (const auto& [key, value] : storage.All(kSection)) values.push_back({key, value});
    });
    answer.Set("values", std::move(values));
}

template <Section kSection>
Condition Stored(Playthrough& game, Words& words) {
    const std::string key = words.Word();
    const Comparison compare = words.Empty() ? nullptr : ReadComparison(words);
    return [&game, key, compare, given = compare ? words.Value() : Json()] {
        // Stands if nothing is found below, so a missing key fails every comparison, `!=` too.
        Verdict verdict{false, key + " is not stored"};
        game.WithStorage([&](Storage& storage) {
            // With 250 stored, `>= 100` compares 250 with 100 and holds. A save key may also be
            // found among the blobs, but only when no comparison is asked for.
            if (const Json* value = storage.Find(kSection, key))
                verdict = {!compare || compare(*value, given), key + " is " + value->Dump()};
            else if (kSection == Section::Save && !compare && storage.Find(Section::Blobs, key))
                verdict = {true, key + " is stored"};
        });
        return verdict;
    };
}

// Reads the whole journal anew at each call; nothing is kept here between calls.
std::vector<Json> Events(const Playthrough& game) {
    return LocalAnalytics::JournalIn(game.Settings().dataDir).ReadAll();
}

void ListEvents(Playthrough& game, Words&, Json& answer) {
    Json::List events;
    for (const Json& event : Events(game))
        events.push_back(Json::Record{{"name", event["name"]}, {"parameters", event["parameters"]}});
    answer.Set("events", std::move(events));
}

// `event NAME`, or how often it was sent: `event NAME >= 3`. `PARAMETER=VALUE` after the name counts only
// those that carry that value.
Condition EventWasSent(Playthrough& game, Words& words) {
    const std::string name = words.Word();
    std::string parameter, value;
    // A sign and its value come as a pair, so an odd number of words after the name means that a
    // filter stands first: `level=3 >= 2` is three words.
    if (words.Count() % 2 == 1) {
        const std::string filter = words.Word();
        // Splits at the first equals sign, so `a=b=c` asks for the parameter `a` with the value
        // `b=c`.
        const std::size_t equals = filter.find('=');
        if (equals == std::string::npos) throw ScriptError("expected PARAMETER=VALUE after the event's name");
        parameter = filter.substr(0, equals);
        value = filter.substr(equals + 1);
    }
    const Comparison compare = words.Empty() ? nullptr : ReadComparison(words);
    return [&game, name, parameter, value, compare, given = compare ? words.Value() : Json()] {
        const auto counted = [&](const Json& event) {
            if (event["name"] != Json(name)) return false;
            // The filter's value is compared as a JSON string, even if it looks like a number.
            const Json* carried = parameter.empty() ? nullptr : event["parameters"].Find(parameter);
            return parameter.empty() || (carried && *carried == Json(value));
        };
        // An event that was never sent counts 0, so `event NAME < 1` holds for it.
        const auto sent = static_cast<double>(std::ranges::count_if(Events(game), counted));
        const std::string what = name + (parameter.empty() ? "" : " with " + parameter + "=" + value);
        if (compare)
            return Verdict{compare(Json(sent), given), fmt::format("{} was sent {} times", what, sent)};
        return Verdict{sent > 0, what + (sent > 0 ? " has been sent" : " has not been sent")};
    };
}

} // namespace

void AddStorageWords(Vocabulary& vocabulary) {
    // `save` is a command that lists and also a condition that checks; the two tables keep them
    // apart.
    vocabulary.commands.insert({{"given", &Given},
                                {"save", &ListStored<Section::Save>},
                                {"prefs", &ListStored<Section::Prefs>},
                                {"events", &ListEvents}});
    vocabulary.conditions.insert(
        {{"save", &Stored<Section::Save>}, {"pref", &Stored<Section::Prefs>}, {"event", &EventWasSent}});
}
