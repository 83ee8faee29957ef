/*
 * Names the colours that models and the interface draw with, as compile-time constants that any
 * number of source files can include. Models write them into their vertices over white materials,
 * so a colour shows there as it is given here. The second argument of Hex, where there is one, is
 * the opacity.
 */
#pragma once

#include "engine/core/color.h"

// Every colour of the world. Surroundings are quiet and warm, so that cars, parts and zones stand out.
namespace Palette {

// Meanings
inline constexpr Color kSafetyYellow = Color::Hex(0xffc526); // you can use this
// Brighter than kMoneyButton, and so too light to carry white text well.
inline constexpr Color kMoneyGreen = Color::Hex(0x3ec46d);

// The interface
inline constexpr Color kPanel = Color::Hex(0x1b2330, 0.94f);
// The same hue as kPanel with less opacity, so a change to one usually calls for the same change
// to the other.
inline constexpr Color kGlassPanel =
    Color::Hex(0x1b2330, 0.62f); // over the view, where that must stay visible
// White at 7% lightens whatever panel lies below, so a card follows its panel's colour.
inline constexpr Color kCard = Color::Hex(0xffffff, 0.07f);
// The counterpart of kCard: a near black that darkens the panel below and so looks sunk into it.
inline constexpr Color kGroove = Color::Hex(0x0a0e15, 0.6f);
inline constexpr Color kDimmer = Color::Hex(0x0a0e15, 0.55f);
inline constexpr Color kPlainButton = Color::Hex(0x46556d);
inline constexpr Color kMoneyButton = Color::Hex(0x28a055); // deep enough for white text
inline constexpr Color kAdBlue = Color::Hex(0x3585e4);
inline constexpr Color kDangerRed = Color::Hex(0xdc4d43);
inline constexpr Color kText = kWhite;
inline constexpr Color kQuietText = Color::Hex(0xaab6c8);
// Nearly black, so it needs a bright ground such as kSafetyYellow; on kPanel it would vanish.
inline constexpr Color kDarkText = Color::Hex(0x261e08);
// Paler than kMoneyGreen, which keeps thin letters readable on the dark panels.
inline constexpr Color kMoneyText = Color::Hex(0x72e69a);

// Walls and roofs
inline constexpr Color kChalk = Color::Hex(0xf4f1ea);
inline constexpr Color kCream = Color::Hex(0xeedfc0);
inline constexpr Color kSand = Color::Hex(0xe0c08c);
inline constexpr Color kPeach = Color::Hex(0xe8b295);
inline constexpr Color kBrick = Color::Hex(0xb96a50);
inline constexpr Color kTerracotta = Color::Hex(0xc4633f);
inline constexpr Color kSage = Color::Hex(0xa9bd9c);
inline constexpr Color kMist = Color::Hex(0xa9c3d1);
inline constexpr Color kSlate = Color::Hex(0x5d6b7a);
inline constexpr Color kStone = Color::Hex(0xb5aea2);

// Ground and nature
inline constexpr Color kAsphalt = Color::Hex(0x6f7177);
inline constexpr Color kPaving = Color::Hex(0xbfb8ac);
inline constexpr Color kConcrete = Color::Hex(0xa6a6a3);
inline constexpr Color kGrass = Color::Hex(0x7ba656);
inline constexpr Color kLeaf = Color::Hex(0x68a34a);
inline constexpr Color kPine = Color::Hex(0x3f7d54);
inline constexpr Color kBlossom = Color::Hex(0xeeb0bd);
inline constexpr Color kBark = Color::Hex(0x7a5a40);
inline constexpr Color kWater = Color::Hex(0x2f8fae);

// Things
inline constexpr Color kWood = Color::Hex(0xc1935f);
inline constexpr Color kDarkWood = Color::Hex(0x85593a);
inline constexpr Color kCardboard = Color::Hex(0xcfa671);
inline constexpr Color kSteel = Color::Hex(0xa9b2ba);
inline constexpr Color kIron = Color::Hex(0x414953);
inline constexpr Color kRubber = Color::Hex(0x2a2c30);
// Has no opacity of its own set, unlike kCarGlass, so it suits windows with nothing modelled
// behind them.
inline constexpr Color kPane = Color::Hex(0x46688a);
inline constexpr Color kPaneSheen = Color::Hex(0xaed6ee);
inline constexpr Color kLampLight = Color::Hex(0xfff6dc);

// Accents
inline constexpr Color kRed = Color::Hex(0xd9473c);
inline constexpr Color kOrange = Color::Hex(0xf08a32);
inline constexpr Color kTeal = Color::Hex(0x2b9a9a);
inline constexpr Color kBlue = Color::Hex(0x3878c7);
inline constexpr Color kNavy = Color::Hex(0x283c5c);
inline constexpr Color kPlum = Color::Hex(0x8659a8);

// Cars
inline constexpr Color kChrome = Color::Hex(0xe4e8ec);
inline constexpr Color kPlastic = Color::Hex(0x34373d);
inline constexpr Color kSoot = Color::Hex(0x15161a);
inline constexpr Color kPrimer = Color::Hex(0xa0a7ad);
inline constexpr Color kCloth = Color::Hex(0x7d8594);
inline constexpr Color kLeather = Color::Hex(0xc08a55);
// At half opacity it needs a finish that is seeThrough, such as Finishes::glass.
inline constexpr Color kCarGlass = Color::Hex(0x1c3244, 0.5f);
inline constexpr Color kTailLamp = Color::Hex(0xe8232a);
inline constexpr Color kAmber = Color::Hex(0xffa42b);
inline constexpr Color kCopper = Color::Hex(0xcf8a45);
inline constexpr Color kCircuit = Color::Hex(0x1f9460);
// The length comes from the list, so take it with std::size when choosing one. Adding at the end
// leaves the present indices as they are; inserting shifts those after it.
inline constexpr Color kCarPaints[] = {Color::Hex(0xd8322c), Color::Hex(0x2a68cc), Color::Hex(0xf07a1e),
                                       Color::Hex(0xe9e7e0), Color::Hex(0x4d8548), Color::Hex(0x17a3a0),
                                       Color::Hex(0xf3bb1c), Color::Hex(0x7449bd), Color::Hex(0x3a404a)};

// People
inline constexpr Color kSkins[] = {Color::Hex(0xf0c4a0), Color::Hex(0xc98f62), Color::Hex(0x8d5c3e)};
// Four hairs and three skins share no common factor, so a single running number, taken modulo each
// length, goes through all 12 pairs before it repeats.
inline constexpr Color kHairs[] = {Color::Hex(0x4a3222), Color::Hex(0xd9b25f), Color::Hex(0x1f1c1c),
                                   Color::Hex(0xa5502a)};

} // namespace Palette
