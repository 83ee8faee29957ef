#pragma once

#include <functional>
#include <map>

#include "playtest/playthrough.h"
#include "playtest/words.h"

// What a condition finds at one moment.
struct Verdict {
    bool holds;
    std::string found; // for the message when it is not as wished: "the scene is MainMenu"
};

using Condition = std::function<Verdict()>;

// The commands and conditions that scripts can use, by their first word. Each takes its arguments off
// `words`.
struct Vocabulary {
    // The fields that it sets in `answer` are printed.
    using Command = std::function<void(Playthrough& game, Words& words, Json& answer)>;
    using ConditionReader = std::function<Condition(Playthrough& game, Words& words)>;

    std::map<std::string, Command> commands;
    std::map<std::string, ConditionReader> conditions;
};

// One for each file in commands/.
void AddApplicationWords(Vocabulary& vocabulary);
void AddTouchWords(Vocabulary& vocabulary);
void AddScreenWords(Vocabulary& vocabulary);
void AddStorageWords(Vocabulary& vocabulary);
void AddMeasuringWords(Vocabulary& vocabulary);
void AddMonkeyWords(Vocabulary& vocabulary);
void AddWeldingWords(Vocabulary& vocabulary);
void AddWalkingWords(Vocabulary& vocabulary);
void AddDrivingWords(Vocabulary& vocabulary);

inline constexpr std::array kVocabularies{
    &AddApplicationWords, //
    &AddTouchWords,       //
    &AddScreenWords,      //
    &AddStorageWords,     //
    &AddMeasuringWords,   //
    &AddMonkeyWords,      //
    &AddWeldingWords,     //
    &AddWalkingWords,     //
    &AddDrivingWords,     //
};
