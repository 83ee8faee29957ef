#include "engine/scene/world.h"
#include "kits/paint/paintable_model.h"
#include "playtest/hands.h"
#include "playtest/vocabulary.h"

namespace {

constexpr int kNear = 24;           // of 255 in each channel
constexpr float kHasShare = 0.002f; // of the texels, for "has": a puff on a car body

Pixel ReadHex(const std::string& word) {
    unsigned value = 0;
    if (word.size() != 7 || word[0] != '#' || std::sscanf(word.c_str() + 1, "%6x", &value) != 1)
        throw ScriptError("expected a colour as #rrggbb, not " + word);
    return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 255};
}

bool Near(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= kNear && std::abs(a.g - b.g) <= kNear && std::abs(a.b - b.b) <= kNear;
}

// `paint OBJECT has #rrggbb`: some of its paint is near that colour; `mostly`: more than half of it.
Condition PaintIs(Playthrough& game, Words& words) {
    const std::string name = words.Word(), how = words.Word();
    if (how != "has" && how != "mostly") throw ScriptError("expected has or mostly");
    const float wanted = how == "has" ? kHasShare : 0.5f;
    return [&game, name, wanted, colour = ReadHex(words.Word())] {
        game.RequireRunning();
        const Ref<Object> object = FindObject(name);
        const Ref<PaintableModel> paint = object ? object->Get<PaintableModel>() : nullptr;
        if (!paint) return Verdict{false, name + " has no paint"};
        const std::span<const Pixel> pixels = paint->Material()->texture->Read().Pixels();
        const auto near = std::ranges::count_if(pixels, [&](Pixel each) { return Near(each, colour); });
        const float share = float(near) / float(pixels.size());
        return Verdict{share > wanted, fmt::format("{:.1f} % of its paint is of that colour", share * 100)};
    };
}

} // namespace

void AddPaintWords(Vocabulary& vocabulary) { vocabulary.conditions["paint"] = &PaintIs; }
