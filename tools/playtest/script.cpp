/*
 * Reads a script line by line, looks up its first word among the commands and answers with a JSON
 * record. Run catches what a command throws and reports the place, while ForEachLine keeps the
 * list of places that includes build on. Conditions are read once into a function that can be
 * asked again, which is how waiting works. Commands that hold a condition or another command call
 * back into ReadCondition or Execute.
 */
#include "playtest/script.h"

#include <fstream>

#include "engine/core/strings.h"

namespace {

constexpr float kDefaultPatience = 30; // s
constexpr std::size_t kDeepestInclude = 16;

template <class Table>
const auto& Entry(const Table& table, const std::string& name, std::string_view kind) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::vector<std::string> known;
    known.reserve(table.size());
    for (const auto& entry : table) known.push_back(entry.first);
    throw ScriptError(fmt::format("there is no {} \"{}\"; there are {}", kind, name, Join(known, ", ")));
}

// Leaves the caller's words empty, so that the ExpectEnd in Execute passes. ReadCondition checks
// the end of what was taken.
Words TakeAll(Words& words) { return std::exchange(words, Words("")); }

} // namespace

Script::Script(Playthrough& game, std::ostream& answers) : game_(game), answers_(answers) {
    for (const auto add : kVocabularies) add(vocabulary_);
    // Set after the vocabularies, so these replace commands of the same name.
    vocabulary_.commands["until"] = std::bind_front(&Script::Until, this);
    vocabulary_.commands["expect"] = std::bind_front(&Script::Expect, this);
    vocabulary_.commands["if"] = std::bind_front(&Script::If, this);
    vocabulary_.commands["include"] = std::bind_front(&Script::Include, this);
}

bool Script::Run(std::istream& lines, const std::filesystem::path& file, OnFailure onFailure) {
    bool succeeded = true;
    ForEachLine(lines, file, [&](Words& words) {
        Json answer = Json::Record{{"ok", true}};
        try {
            Execute(words, answer);
        } catch (const std::exception& error) {
            // The last place is the innermost include, where the failure happened.
            const Place& place = places_.back();
            answer = Json::Record{
                {"ok", false},
                {"error", error.what()},
                {"at", fmt::format("{}:{}: {}", place.file.string(), place.line, Trim(place.text))}};
            // Drops the places that failed includes left behind, but keeps the script's own, which
            // ForEachLine is still reading into. The message has to be made before this.
            places_.resize(1);
            succeeded = false;
        }
        answers_ << answer.Dump() << '\n' << std::flush; // read line by line by whoever drives the script
        return succeeded || onFailure == OnFailure::GoOn;
    });
    return succeeded;
}

// An exception leaves the place on the list, for the message.
void Script::ForEachLine(std::istream& lines, const std::filesystem::path& file,
                         const std::function<bool(Words&)>& run) {
    places_.push_back({file});
    // The place is looked up afresh each time, since an include adds to the vector and may move
    // its elements.
    while (std::getline(lines, places_.back().text)) {
        ++places_.back().line;
        if (Words words(places_.back().text); !words.Empty() && !run(words)) break;
    }
    places_.pop_back();
}

void Script::Execute(Words& words, Json& answer) {
    // Words left over are an error, and so is an unexpected error in the log, even if the command
    // itself went through.
    Entry(vocabulary_.commands, words.Word(), "command")(game_, words, answer);
    words.ExpectEnd();
    game_.CheckLog();
}

Condition Script::ReadCondition(Words words) {
    if (words.Skip("not")) {
        return [inner = ReadCondition(words)] {
            const Verdict verdict = inner();
            return Verdict{!verdict.holds, verdict.found};
        };
    }
    Condition condition = Entry(vocabulary_.conditions, words.Word(), "condition")(game_, words);
    words.ExpectEnd();
    return condition;
}

// A number at the end is the time, unless the condition cannot do without it.
std::pair<Condition, float> Script::ReadWait(Words words) {
    // "until spark green 5" is read as the condition "spark green" and 5 seconds. If the condition
    // cannot be read without the number, all the words are its own and the default time holds.
    Words shorter = words;
    if (Words last = shorter.Last(); last.NextIsNumber()) {
        try {
            return {ReadCondition(shorter), last.Seconds()};
        } catch (const ScriptError&) { // NOLINT(bugprone-empty-catch): then the number is the condition's own
        }
    }
    return {ReadCondition(words), kDefaultPatience};
}

void Script::Until(Playthrough& game, Words& words, Json& answer) {
    const auto [condition, patience] = ReadWait(TakeAll(words));
    const double start = game.SecondsPlayed();
    long framesLeft = game.FramesIn(patience);
    for (Verdict verdict = condition(); !verdict.holds; verdict = condition()) {
        // The condition is asked before the first frame and after the last: 5 s at 60 frames a
        // second make 300 frames and up to 301 questions. With no time at all it is asked once.
        if (framesLeft-- == 0) throw ScriptError(fmt::format("after {} s {}", patience, verdict.found));
        game.Frame();
    }
    answer.Set("seconds", std::round((game.SecondsPlayed() - start) * 1000) / 1000);
}

void Script::Expect(Playthrough&, Words& words, Json&) {
    if (const Verdict verdict = ReadCondition(TakeAll(words))(); !verdict.holds)
        throw ScriptError(verdict.found);
}

void Script::If(Playthrough&, Words& words, Json& answer) {
    const bool holds = ReadCondition(words.Before("then"))().holds;
    answer.Set("held", holds);
    // The inner command fills in the same answer. If the condition fails, the rest is thrown away
    // unread, so a mistake in it does not show.
    if (holds) Execute(words, answer);
    else TakeAll(words);
}

void Script::Include(Playthrough&, Words& words, Json&) {
    const std::filesystem::path file = places_.back().file.parent_path() / words.Word();
    // The script itself is the first place, so sixteen includes may be nested and the next one
    // throws.
    if (places_.size() > kDeepestInclude) throw ScriptError("the script includes itself");
    std::ifstream lines(file);
    // A directory may open like a file and then yield no lines, hence the second test.
    if (!lines || std::filesystem::is_directory(file)) throw ScriptError("cannot read " + file.string());
    // Included lines give no answers of their own. The first to fail throws past the rest, and Run
    // answers for the whole include.
    ForEachLine(lines, file, [this](Words& line) {
        Json unheard;
        Execute(line, unheard);
        return true;
    });
}
