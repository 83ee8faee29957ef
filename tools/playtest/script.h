#pragma once

#include <iosfwd>

#include "playtest/vocabulary.h"

// Runs lines against a playthrough, and answers each with one line of JSON. The words that combine others are
// its own: until, expect, if, not and include.
class Script {
public:
    enum class OnFailure { Stop, GoOn };

    Script(Playthrough& game, std::ostream& answers);

    // Whether every line succeeded. `file` names the source in messages, and includes are found beside it.
    bool Run(std::istream& lines, const std::filesystem::path& file, OnFailure onFailure);

private:
    void ForEachLine(std::istream& lines, const std::filesystem::path& file,
                     const std::function<bool(Words&)>& run);
    void Execute(Words& words, Json& answer);
    Condition ReadCondition(Words words);
    std::pair<Condition, float> ReadWait(Words words);

    void Until(Playthrough& game, Words& words, Json& answer);
    void Expect(Playthrough& game, Words& words, Json& answer);
    void If(Playthrough& game, Words& words, Json& answer);
    void Include(Playthrough& game, Words& words, Json& answer);

    struct Place {
        std::filesystem::path file;
        int line = 0;
        std::string text;
    };

    Playthrough& game_;
    std::ostream& answers_;
    Vocabulary vocabulary_;
    std::vector<Place> places_; // the script, and what it is including
};
