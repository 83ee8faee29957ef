/*
 * Cuts a script line into raw words once, in the constructor, and then hands them out from the
 * front, converted as the caller asks. Raw words keep their quotes and brackets, so the choice
 * between text, number and JSON is made only when a word is taken. Nearly all the readers go
 * through Raw, which throws when no word is left.
 */
#include "playtest/words.h"

#include "engine/core/strings.h"

namespace {

// For `{"a": 1} x` this gives 8: the blank after the colon is at depth 1 and does not count. An
// unclosed quote or bracket makes the rest of the line one word.
std::size_t LengthOfFirstWord(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        else if (quoted) i += c == '\\';
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
        else if ((c == ' ' || c == '\t') && depth <= 0) return i;
    }
    return text.size();
}

} // namespace

Words::Words(std::string_view line) {
    // A # starts a comment only at the start of a word: `a#b # note` gives just `a#b`.
    for (line = Trim(line); !line.empty() && line.front() != '#';
         line = Trim(line.substr(words_.back().size()))) {
        words_.emplace_back(line.substr(0, LengthOfFirstWord(line)));
    }
}

bool Words::NextIsNumber() const { return !Empty() && ParseNumber<float>(words_.front()); }

bool Words::Skip(std::string_view word) {
    if (Empty() || words_.front() != word) return false;
    words_.pop_front();
    return true;
}

std::string Words::Raw() {
    if (Empty()) throw ScriptError("the line ends too early");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string Words::Word() {
    // A quoted word is parsed as JSON, which also resolves its escapes.
    return !Empty() && words_.front().starts_with('"') ? Value().As<std::string>() : Raw();
}

float Words::Number() {
    const std::string word = Raw();
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) throw ScriptError(word + " is not a number");
    return *number;
}

float Words::Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw ScriptError("a time cannot be negative");
    return seconds;
}

// Braces fix the order of evaluation, so the first number on the line is the first coordinate.
Vec2 Words::Point() { return {Number(), Number()}; }

Json Words::Value() {
    const std::string word = Raw();
    const std::optional<Json> value = Json::TryParse(word);
    if (!value) throw ScriptError(word + " is not JSON");
    return *value;
}

std::string Words::Rest() {
    // Word throws if nothing is left. Blanks between words shrink to one space.
    std::string text = Word();
    while (!Empty()) text += ' ' + Word();
    return text;
}

Words Words::Before(std::string_view separator) {
    Words before("");
    while (!Skip(separator)) {
        if (Empty()) throw ScriptError(fmt::format("\"{}\" is missing", separator));
        // Moved over raw, so that quoted words can still be read as text or JSON from the result.
        before.words_.push_back(Raw());
    }
    return before;
}

Words Words::Last() {
    if (Empty()) return *this;
    Words last(words_.back());
    words_.pop_back();
    return last;
}

void Words::ExpectEnd() const {
    if (!Empty()) throw ScriptError(words_.front() + " is one word too many");
}
