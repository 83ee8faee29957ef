#pragma once

#include "content/world/site.h"

// An icon of the icon font beside a word from the translations. Either may be left out.
struct Lettering {
    std::string_view icon;
    std::string_view key;
    Color color = kWhite;
};

// Letters alone, filling `size` around `center`.
void Letter(const Site& site, Vec3 center, Vec2 size, const Lettering& lettering);
// On a board that hangs on a wall.
void Signboard(const Site& site, Vec3 center, Vec2 size, Color board, const Lettering& lettering);
// On a board between two posts, to be read from both sides.
void Signpost(const Site& site, Color board, const Lettering& lettering);
// A hoarding of kBillboardSize, with a poster of the town's own for when no advertisement covers it.
void Billboard(const Site& site, int number);
