/*
 * Turns a text with optional tags into coloured glyphs and breaks them into lines. SetText splits
 * the text at tags and feeds the plain pieces to Append, with a style that the tags change along
 * the way. Wrap then measures the glyphs and records lines as index ranges over them, so it has to
 * run again after SetText before the lines fit the text.
 */
#include "engine/text/text_layout.h"

#include "engine/core/globals.h"
#include "engine/core/json.h"

namespace {

std::optional<Color> ColorNamed(std::string_view name) {
    constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {{"green", 0x4cd964},  {"red", 0xff5a4f},
                                                                     {"yellow", 0xffc81e}, {"blue", 0x4aa3ff},
                                                                     {"white", 0xffffff},  {"black", 0}};
    for (const auto& [known, rgb] : kNamed) {
        if (known == name) return Color::Hex(rgb);
    }
    try {
        return Json(name).As<Color>();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Icons lie in the range that takes three bytes.
std::string Encoded(char32_t icon) {
    // U+F0AD, for instance, becomes the bytes EF 82 AD.
    return {char(0xE0 | icon >> 12), char(0x80 | (icon >> 6 & 0x3F)), char(0x80 | (icon & 0x3F))};
}

} // namespace

void TextLayout::SetText(std::string_view text, bool bold, bool rich) {
    glyphs_.clear();
    Style style{bold, {}};
    while (!text.empty()) {
        const std::size_t close = rich && text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), style)) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a '<' that opened no tag is taken as text and the loop moves
        // on.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        Append(plain, style);
        text.remove_prefix(plain.size());
    }
}

// What is no tag that we know stays in the text.
bool TextLayout::ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b" || tag == "/b") {
        // A count and not a flag: in a text that is bold from the start, an inner pair of b tags
        // goes to 2 and back to 1, so the rest stays bold.
        style.bold += tag == "b" ? 1 : -1;
    } else if (tag == "/color" && !style.colors.empty()) {
        style.colors.pop_back();
    } else if (const auto color = tag.starts_with("color=") ? ColorNamed(tag.substr(6)) : std::nullopt) {
        style.colors.push_back(*color);
    } else if (const auto icon =
                   tag.starts_with("icon=") ? Global<Fonts>().Icon(tag.substr(5)) : std::nullopt) {
        Append(Encoded(*icon), style);
    } else {
        return false;
    }
    return true;
}

void TextLayout::Append(std::string_view text, const Style& style) {
    shaped_.clear();
    Global<Fonts>().Shape(text, style.bold > 0, shaped_);
    for (const ShapedGlyph& glyph : shaped_)
        glyphs_.push_back({glyph, style.colors.empty() ? std::nullopt : std::optional(style.colors.back())});
}

Vec2 TextLayout::Wrap(float maxWidth) {
    lines_.clear();
    brokeAWord_ = false;
    std::size_t first = 0, word = 0;
    float width = 0, wordWidth = 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& glyph = glyphs_[i];
        if (glyph.character == '\n') {
            AddLine(first, i);
            first = word = i + 1;
            width = wordWidth = 0;
            continue;
        }
        // With glyphs 0.5 wide and maxWidth 2, "ab cd" reaches 2 at c, which fits; d then breaks
        // the line before c, whose 0.5 is carried over in wordWidth. i > first keeps at least one
        // glyph on a line, however narrow it is.
        if (glyph.character != ' ' && width + glyph.advance > maxWidth + 1e-3f && i > first) {
            if (word == first) {
                brokeAWord_ = true;
                word = i;
                wordWidth = 0;
            }
            AddLine(first, word);
            first = word;
            width = wordWidth;
        }
        width += glyph.advance;
        wordWidth = glyph.character == ' ' ? 0 : wordWidth + glyph.advance;
        if (glyph.character == ' ') word = i + 1;
    }
    // Added even for an empty text, so that max has a line to look at.
    AddLine(first, glyphs_.size());
    return {std::ranges::max(lines_, {}, &Line::width).width,
            kLineHeight * static_cast<float>(lines_.size())};
}

// Blanks at the end are left out of the range and the width, so they do not shift aligned text.
void TextLayout::AddLine(std::size_t first, std::size_t end) {
    while (end > first && glyphs_[end - 1].character == ' ') --end;
    float width = 0;
    for (std::size_t i = first; i < end; ++i) width += glyphs_[i].advance;
    lines_.push_back({first, end, width});
}
