/*
 * Pins down the small value helpers that other code builds on: rotations and rounding, number
 * formats by language, text parsing, file names, JSON and typed assets. Most cases sit at an edge,
 * such as a tie in rounding, a number too large for its type or a text cut inside a character. Bad
 * input has two answers here: ParseNumber and TryParse give an empty result, while a conversion to
 * the wrong type throws.
 */
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(Maths, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Z turns right to up, X turns up to forward and Y turns forward to right; another order ends
    // elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 170), Vec3(90, 40, 25), Vec3(270, 10, 0)}) {
        // Compares rotations and not the angles, since several triples describe one rotation,
        // above all at a pitch of 90 or 270, where Y and Z turn about the same axis.
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.05f);
    }
    // Straight up and straight back are the hard cases: the first is parallel to the usual up
    // direction, and the second leaves the axis of a half turn undetermined.
    for (const Vec3 way : {kUp, -kForward, Normalized(Vec3(1, -2, 3))}) {
        EXPECT_THAT(LookRotation(way) * kForward, IsNear(way, 1e-5f));
        EXPECT_THAT(FromToRotation(kForward, way) * kForward, IsNear(way, 1e-5f));
    }
}

TEST(Maths, RoundingGoesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(44.5f), 44);
    EXPECT_EQ(RoundToInt(45.5f), 46);
    // A plain cast of a float beyond the range of int is undefined in C++, so the value has to be
    // clamped first.
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Maths, TheNearestPointOfATriangleIsInsideOnAnEdgeOrAtACorner) {
    // The results are weights of a, b and c that add up to 1, not positions. Above (0.5, 0.5), b
    // gets x / 2 = 0.25, c gets z / 2 = 0.25 and a keeps 0.5.
    const Vec3 a(0, 0, 0), b(2, 0, 0), c(0, 0, 2);
    const struct {
        Vec3 point, weights;
    } cases[] = {
        {{0.5f, 3, 0.5f}, {0.5f, 0.25f, 0.25f}}, // above the inside
        {{1, -1, -1}, {0.5f, 0.5f, 0}},          // beyond the edge a-b
        {{2, 0, 2}, {0, 0.5f, 0.5f}},            // beyond the long edge
        {{-1, 0, -1}, {1, 0, 0}},                // beyond a corner
        {{5, 1, 0}, {0, 1, 0}},
    };
    for (const auto& [point, weights] : cases)
        EXPECT_THAT(NearestOnTriangle(point, a, b, c), IsNear(weights, 1e-5f)) << point.x << " " << point.z;
    // Without area, the nearest point of its edges.
    EXPECT_THAT(NearestOnTriangle({1, 1, 0}, a, b, b * 0.5f), IsNear(Vec3(0.5f, 0.5f, 0), 1e-5f));
}

// Each culture's marks, as that culture's own devices print them. Russian parts groups with a no-break space,
// and puts one before the percent sign, so that a number is never broken over two lines.
TEST(NumberFormats, EachCultureWritesItsOwnMarks) {
    struct Case {
        const char* language;
        std::string grouped, fixed, percent, general;
    };
    const Case cases[] = {
        {"en", "-1,234,567", "5.0", "1.0%", "37.5"},
        {"ru", "-1\u00A0234\u00A0567", "5,0", "1,0\u00A0%", "37,5"},
        {"de", "-1.234.567", "5,0", "1,0\u00A0%", "37,5"},
        {"tr", "-1.234.567", "5,0", "%1,0", "37,5"},
        {"xx", "-1,234,567", "5.0", "1.0%",
         "37.5"}, // a language with no culture of its own writes as English
    };
    for (const auto& [language, grouped, fixed, percent, general] : cases) {
        const NumberFormat& culture = NumberFormat::Of(language);
        EXPECT_EQ(culture.Grouped(-1234567), grouped) << language;
        // Rounding carries into the whole part here, so 4.96 must not come out as 4.10 or 4.9.
        EXPECT_EQ(culture.Fixed(4.96f, 1), fixed) << language;
        EXPECT_EQ(culture.Percent(0.01f, 1), percent) << language;
        EXPECT_EQ(culture.General(37.5f), general) << language;
    }
}

TEST(NumberFormats, DigitsGroupsAndSignsAreWhereTheyBelong) {
    const NumberFormat& english = NumberFormat::Of("en");
    const NumberFormat& russian = NumberFormat::Of("ru");
    // The sign must not count as a digit, or a separator would follow it.
    EXPECT_EQ(english.Grouped(-100), "-100");
    EXPECT_EQ(english.Grouped(1000), "1,000");
    EXPECT_EQ(english.Grouped(100000), "100,000");
    EXPECT_EQ(russian.Grouped(12500), "12\u00A0500");
    EXPECT_EQ(english.Fixed(-0.01, 1), "0.0"); // no minus sign before a zero
    EXPECT_EQ(english.Fixed(-0.06, 1), "-0.1");
    EXPECT_EQ(english.Fixed(60, 0), "60");
    EXPECT_EQ(english.Fixed(0.125, 2), "0.12"); // halves to even
    // The fraction is multiplied by 100 before rounding and grouping: 12.3456 becomes 1234.56,
    // then 1,234.6.
    EXPECT_EQ(english.Percent(12.3456, 1), "1,234.6%");
    EXPECT_EQ(russian.Percent(-0.5, 0), "-50\u00A0%");
    EXPECT_EQ(russian.Percent(1, 1), "100,0\u00A0%");
    EXPECT_EQ(english.General(100.0), "100");
    EXPECT_EQ(english.General(0.1f * 3), "0.3"); // as a float, not as the double it widens to
    EXPECT_EQ(russian.General(1.5e-5), "1,5e-05");
}

TEST(Strings, NumbersAndCharacters) {
    EXPECT_EQ(ParseNumber<int>(" +7 "), 7);
    // The last one has only digits but exceeds an int.
    for (const char* text : {"", "7x", "+-7", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    // Five letters of two bytes each, then a lone lead byte that counts as one more character.
    EXPECT_EQ(CharacterCount("Гараж\xD0"), 6);
    EXPECT_EQ(FirstCharacters("Гараж", 3), "Гар");
}

TEST(Files, NamesFromOutsideStayInsideTheirFolder) {
    // Two dots inside a name are harmless; only a part that is exactly two dots climbs a folder.
    EXPECT_TRUE(StaysInsideFolder("cars/a..b.json"));
    for (const char* name : {"", "/etc/passwd", "../x", "a/../../x", "a\\b"})
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
}

TEST(Json, SurvivesTheWayThroughText) {
    const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"Цех \"1\"\n"})";
    // Keys come back in the order they were written, z before a, not sorted.
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json::Parse(Json(Color{0.1f, 0.2f, 0.3f, 1}).Dump()).As<Color>(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST(Json, RefusesWhatIsMalformedTooDeepOrOfAnotherKind) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100000, '[')}) {
        // The long row of brackets would exhaust the stack of a recursive parser that has no limit
        // on depth.
        EXPECT_FALSE(Json::TryParse(text));
    }
    // These are valid JSON, so parsing succeeds and As is what throws; 4294967296 is 2^32, too
    // large for a 32-bit int.
    for (const char* text : {"1.5", "4294967296", "\"1\"", "1e300"})
        EXPECT_THROW(Json::Parse(text).As<int>(), JsonError);
}

using AssetTest = EngineTest;

TEST_F(AssetTest, AMalformedAssetNamesItsFileAndItem) {
    Assets::Override("prices.json", R"([1, "two"])");
    // Items count from 0, so "two" is item 1.
    EXPECT_THAT([] { Assets::Load<std::vector<int>>("prices.json"); },
                ThrowsMessage<FatalError>(HasSubstr("prices.json (item 1: expected a whole number")));
}

} // namespace
