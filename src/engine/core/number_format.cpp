#include "engine/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

// From the data that each culture's own devices print by.
constexpr NumberFormat kCultures[] = {
    {"en", ".", ",", "", "%"},
    {"ru", ",", kNoBreakSpace, "", "\u00A0%"},
    {"de", ",", ".", "", "\u00A0%"},
    {"tr", ",", ".", "%", ""},
};

// Writes a number that fmt wrote with a point in this culture's marks. A minus sign stays only on a number
// that is not all zeros, so a count that ends at -0.01 shows 0.0.
template <class... Args>
std::string Write(const NumberFormat& format, bool grouped, std::string_view before, std::string_view after,
                  fmt::format_string<Args...> pattern, Args&&... args) {
    fmt::memory_buffer written, out; // on the stack for any number that a screen shows
    fmt::format_to(std::back_inserter(written), pattern, std::forward<Args>(args)...);
    std::string_view plain(written.data(), written.size());
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    if (negative && plain.substr(0, plain.find('e')).find_first_not_of("0.") != plain.npos)
        out.push_back('-');
    out.append(before);
    const std::size_t wholeEnd = std::min(plain.find_first_of(".e"), plain.size());
    for (std::size_t at = 0; at < wholeEnd; ++at) {
        if (grouped && at > 0 && (wholeEnd - at) % 3 == 0) out.append(format.groupMark);
        out.push_back(plain[at]);
    }
    plain.remove_prefix(wholeEnd);
    if (plain.starts_with('.')) {
        out.append(format.decimalMark);
        plain.remove_prefix(1);
    }
    out.append(plain);
    out.append(after);
    return {out.data(), out.size()};
}

} // namespace

const NumberFormat& NumberFormat::Of(std::string_view language) {
    const auto found = std::ranges::find(kCultures, language, &NumberFormat::language);
    return found == std::end(kCultures) ? kCultures[0] : *found;
}

std::string NumberFormat::Grouped(std::int64_t value) const {
    return Write(*this, true, "", "", "{}", value);
}

std::string NumberFormat::Fixed(double value, int decimals) const {
    return Write(*this, false, "", "", "{:.{}f}", value, std::max(decimals, 0));
}

std::string NumberFormat::Percent(double share, int decimals) const {
    return Write(*this, true, percentBefore, percentAfter, "{:.{}f}", share * 100, std::max(decimals, 0));
}

std::string NumberFormat::General(float value) const { return Write(*this, false, "", "", "{}", value); }
std::string NumberFormat::General(double value) const { return Write(*this, false, "", "", "{}", value); }
