#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/json.h"

// Why a line of a script failed.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fault of the game itself, as against a script asking for what cannot be done just then.
class GameFault : public ScriptError {
public:
    using ScriptError::ScriptError;
};

// The words of a line, taken off one by one; taking what is not there is a ScriptError. Blanks part them, but
// not inside quotes or brackets, so a JSON value is one word.
class Words {
public:
    explicit Words(std::string_view line);

    bool Empty() const { return words_.empty(); }
    std::size_t Count() const { return words_.size(); }
    bool NextIsNumber() const;
    // Takes the next word if it is this one.
    bool Skip(std::string_view word);

    // Without its quotes.
    std::string Word();
    float Number();
    float Seconds();
    Vec2 Point();
    Json Value();
    // All that are left, of which there must be one.
    std::string Rest();
    // Those before `separator`, which goes too.
    Words Before(std::string_view separator);
    // The last word on its own.
    Words Last();
    void ExpectEnd() const;

private:
    std::string Raw();

    std::deque<std::string> words_;
};
