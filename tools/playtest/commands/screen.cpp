/*
 * Gives scripts the words for what is on the screen: commands list the visible widgets and save a
 * picture, and conditions ask about one widget or the whole layout. A condition takes its words
 * when it is made and returns a function that looks at the screen anew at each call, so the game
 * must outlive it. The verdict's text tells what was found.
 */
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/graphics/picture_file.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

void ListWidgets(Playthrough& game, Words&, Json& answer) {
    game.RequireRunning();
    Json::List widgets;
    for (const Widget& widget : Widget::Visible()) {
        // Corner and size are rounded apart, so their sum can miss the rounded far edge: from 10.4
        // to 20.6 gives 10 and 10, not 21.
        const Int2 corner = glm::round(widget.rect.min), size = glm::round(widget.rect.Size());
        widgets.push_back(Json::Record{{"name", widget.object->name},
                                       {"rect", Json::List{corner.x, corner.y, size.x, size.y}},
                                       {"text", widget.text},
                                       {"tappable", widget.tappable}});
    }
    answer.Set("widgets", std::move(widgets));
}

void Shot(Playthrough& game, Words& words, Json&) {
    game.RequireRunning();
    const std::string file = words.Word();
    game.Graphics().DrawFrame();
    if (!WriteFile(std::filesystem::absolute(file), EncodePng(game.Graphics().Screenshot())))
        throw ScriptError("cannot write " + file);
}

// The text tells what was found and not what was wanted: a failed `hidden` says that the widget is
// visible.
template <bool kWanted>
Condition Visibility(Playthrough& game, Words& words) {
    return [&game, name = words.Word()] {
        const bool visible = FindWidget(game, name).has_value();
        return Verdict{visible == kWanted, name + (visible ? " is visible" : " is not visible")};
    };
}

Condition Tappable(Playthrough& game, Words& words) {
    return [&game, name = words.Word()] {
        // Outside the try, so a game that is not running is an error, while an obstacle to the tap
        // is only a failed verdict.
        game.RequireRunning();
        try {
            RequireTappable(game, name);
            return Verdict{true, name + " is tappable"};
        } catch (const ScriptError& obstacle) {
            return Verdict{false, obstacle.what()};
        }
    };
}

// Whether one word or number goes on across the gap before `text[at]`.
bool RunsOn(std::string_view text, std::size_t at) {
    // Past the end it gives a space. That covers `at` 0 too, since 0 - 1 wraps round to the
    // largest index.
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
    };
    // Bytes from 0x80 up count as letters, for UTF-8. The comma in "1,500" stands between digits
    // and so joins them; the one in "5, 6" does not.
    const auto inWord = [&](std::size_t i) {
        const bool inNumber =
            (byte(i) == ',' || byte(i) == '.') && std::isdigit(byte(i - 1)) && std::isdigit(byte(i + 1));
        return std::isalnum(byte(i)) || byte(i) >= 0x80 || inNumber;
    };
    return inWord(at - 1) && inWord(at);
}

// "500" is in "500 $", but not in "1,500 $".
bool HasWords(std::string_view text, std::string_view words) {
    // An empty search would otherwise be found at the start of any text.
    if (words.empty()) return text.empty();
    // A hit inside a longer word does not end the search: in "1,500 or 500" the first is passed
    // over and the second counts.
    for (std::size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
        if (!RunsOn(text, at) && !RunsOn(text, at + words.size())) return true;
    }
    return false;
}

Condition ShowsText(Playthrough& game, Words& words) {
    const std::string name = words.Word();
    return [&game, name, wanted = words.Rest()] {
        const std::optional<Widget> widget = FindWidget(game, name);
        if (!widget) return Verdict{false, name + " is not visible"};
        return Verdict{HasWords(widget->text, wanted), fmt::format("{} shows \"{}\"", name, widget->text)};
    };
}

// Every text fits its place, and every button has its own.
Condition AllFits(Playthrough& game, Words&) {
    return [&game] {
        game.RequireRunning();
        // Both checks use this one list. The first overflow ends the check, while overlaps are
        // gathered and named together.
        const std::vector<Widget> widgets = Widget::Visible();
        for (const Widget& widget : widgets) {
            if (widget.overflows)
                return Verdict{false, fmt::format("\"{}\" overflows {}", widget.text, widget.object->Path())};
        }
        std::vector<std::string> overlaps;
        for (const auto& [lower, upper] : Widget::Overlapping(widgets))
            overlaps.push_back(fmt::format("{} and {}", lower.object->Path(), upper.object->Path()));
        if (!overlaps.empty())
            return Verdict{false, fmt::format("these lie over one another: {}", Join(overlaps, "; "))};
        return Verdict{true, "every text fits, and no button lies over another"};
    };
}

} // namespace

void AddScreenWords(Vocabulary& vocabulary) {
    vocabulary.commands.insert({{"widgets", &ListWidgets}, {"shot", &Shot}});
    vocabulary.conditions.insert({{"visible", &Visibility<true>},
                                  {"hidden", &Visibility<false>},
                                  {"tappable", &Tappable},
                                  {"text", &ShowsText},
                                  {"fits", &AllFits}});
}
