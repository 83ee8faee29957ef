#pragma once

#include "content/screens/pane.h"

// The balance, in the upper right corner. Its own label is for the sum.
inline Pane AddMoneyCounter(const Pane& screen, std::string name) {
    const Pane counter = screen.PriceTag(std::move(name))
                             .Tinted(Palette::kGlassPanel)
                             .Height(56)
                             .FontSize(30)
                             .WithIcon("cash");
    return counter.Pin(At::kTopRight);
}
