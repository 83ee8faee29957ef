#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How one culture writes the numbers that a player reads: the mark before the decimals, the mark between
// groups of three digits, and where the percent sign goes. The marks are UTF-8, and some are no-break spaces,
// so that a number is never parted at the end of a line.
struct NumberFormat {
    std::string_view language;                    // ISO 639-1
    std::string_view decimalMark;                 // "," in Russian
    std::string_view groupMark;                   // a no-break space in Russian
    std::string_view percentBefore, percentAfter; // around the digits of a share, after any minus sign

    // The culture of a language; a language that is not known writes as English does.
    static const NumberFormat& Of(std::string_view language);

    // 1234567 as "1,234,567": a whole number with its groups.
    std::string Grouped(std::int64_t value) const;
    // 5 with one decimal as "5.0": exactly so many decimals, rounded, without groups.
    std::string Fixed(double value, int decimals) const;
    // 0.01 with one decimal as "1.0%": the share times 100, with groups.
    std::string Percent(double share, int decimals) const;
    // 37.5f as "37.5" and 90 as "90": the fewest digits that read back as the same number, without groups.
    std::string General(float value) const;
    std::string General(double value) const;
};
