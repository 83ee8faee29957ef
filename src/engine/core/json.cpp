/*
 * Builds, queries, edits and compares JSON values, and converts them to plain types. The variant
 * in each Json decides its kind, and asking for the wrong kind ends in ThrowExpected, which words
 * the error. The FromJson functions build on each other: int goes through the 64-bit integer,
 * float through double, and vectors and colour lists through a list of floats. Thus the checks of
 * the wider type also hold for the narrower one.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace {

// Checks the count first, so callers may index the result up to count - 1 without a test of their
// own.
std::vector<float> Numbers(const Json& json, std::size_t count) {
    if (!json.IsList() || json.Items().size() != count) json.ThrowExpected(fmt::format("{} numbers", count));
    return json.As<std::vector<float>>();
}

} // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value means it is complete before the old contents go, so a value can be
// assigned from one of its own items.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Without this overload a string literal would turn into a bool, since C++ prefers that pointer
// conversion to building a string_view.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
Json::Json(float value) : value_(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(List items) : value_(std::move(items)) {}
Json::Json(Record fields) : value_(std::move(fields)) {}
Json::Json(Vec2 value) : Json(List{value.x, value.y}) {}
Json::Json(Vec3 value) : Json(List{value.x, value.y, value.z}) {}
Json::Json(Color value) : Json(List{value.r, value.g, value.b, value.a}) {}

const Json::List& Json::Items() const {
    if (!IsList()) ThrowExpected("a list");
    return std::get<List>(value_);
}

const Json::Record& Json::Fields() const {
    if (!IsRecord()) ThrowExpected("a record");
    return std::get<Record>(value_);
}

// Matching is exact, including case. AsChoice casts the index to the enum, so the names must stand
// in the order of enumerators that count up from 0.
int Json::ChoiceIndex(std::initializer_list<std::string_view> names) const {
    const auto* found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) {
        throw JsonError(fmt::format("{} is not one of {}", Dump(),
                                    Join(std::vector<std::string>(names.begin(), names.end()), ", ")));
    }
    return static_cast<int>(found - names.begin());
}

void Json::AllowOnly(std::initializer_list<std::string_view> names) const {
    // Wrapping the name in a Json lets ChoiceIndex do the comparison and list the permitted names
    // in its error.
    for (const Field& field : Fields()) Json(field.name).ChoiceIndex(names);
}

// The pointer leads into this record, so adding or removing a field can invalidate it.
const Json* Json::Find(std::string_view name) const {
    if (!IsRecord()) return nullptr;
    const Record& fields = Fields();
    // Searching from the back makes the last of several equal names win.
    const auto field = std::ranges::find(fields.rbegin(), fields.rend(), name, &Field::name);
    return field == fields.rend() ? nullptr : &field->value;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands in for absent fields, so a chain such as json["a"]["b"] gives null
    // instead of throwing when "a" is absent.
    static const Json kNull;
    const Json* field = Find(name);
    return field ? *field : kNull;
}

Json Json::WithLowerCaseNames() const {
    Record fields = Fields();
    // Only this record's own names change, not those in nested records. Names that differ just in
    // case become duplicates, of which Find takes the last.
    for (Field& field : fields) field.name = ToLower(field.name);
    return fields;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) value_ = Record();
    if (!IsRecord()) ThrowExpected("a record");
    // A replaced field keeps its place in the order; a new one goes to the end.
    if (const Json* field = Find(name)) const_cast<Json&>(*field) = std::move(value);
    else std::get<Record>(value_).push_back({std::string(name), std::move(value)});
    return *this;
}

// Erases all fields of that name, as an earlier duplicate would otherwise come to light in Find.
// Does nothing to a value that is not a record.
void Json::Remove(std::string_view name) {
    if (IsRecord())
        std::erase_if(std::get<Record>(value_), [&](const Field& field) { return field.name == name; });
}

void Json::ThrowExpected(std::string_view what) const {
    // Indexed by the variant's alternative, so the order must match the declaration of value_.
    // Both number kinds have an entry to keep the positions aligned, though numbers are shown by
    // their value.
    constexpr const char* kKinds[] = {"nothing", "true or false", "a number", "a number",
                                      "a text",  "a list",        "a record"};
    throw JsonError(fmt::format("expected {}, found {}", what, IsNumber() ? Dump() : kKinds[value_.index()]));
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair goes through double, so 1 equals 1.0, while two integers are compared
    // exactly at any size. Records are equal only if their fields also come in the same order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return As<double>() == other.As<double>();
    return value_ == other.value_;
}

void FromJson(const Json& json, bool& value) {
    if (!json.IsBool()) json.ThrowExpected("true or false");
    value = std::get<bool>(json.value_);
}

void FromJson(const Json& json, std::int64_t& value) {
    // This is 2 to the power of 53, up to which a double holds each whole number exactly. So 3.0
    // is read as 3, while 3.5 and larger reals are refused; values stored as integers have no such
    // limit.
    constexpr double kLargestExact = 9007199254740992.0;
    const double* real = std::get_if<double>(&json.value_);
    if (real && std::abs(*real) <= kLargestExact && *real == std::floor(*real))
        value = static_cast<std::int64_t>(*real);
    else if (json.IsInteger()) value = std::get<std::int64_t>(json.value_);
    else json.ThrowExpected("a whole number");
}

void FromJson(const Json& json, double& value) {
    if (!json.IsNumber()) json.ThrowExpected("a number");
    value = json.IsInteger() ? static_cast<double>(std::get<std::int64_t>(json.value_))
                             : std::get<double>(json.value_);
}

void FromJson(const Json& json, std::string& value) {
    if (!json.IsText()) json.ThrowExpected("a text");
    value = std::get<std::string>(json.value_);
}

void FromJson(const Json& json, int& value) {
    const auto wide = json.As<std::int64_t>();
    // 2147483648 fits the 64-bit read but not a 32-bit int, so it is refused here instead of
    // wrapping round.
    if (!std::in_range<int>(wide)) json.ThrowExpected("a number of at most 32 bits");
    value = static_cast<int>(wide);
}

void FromJson(const Json& json, float& value) {
    const auto narrow = static_cast<float>(json.As<double>());
    // A double such as 1e39 is beyond the range of float and becomes infinite, which this turns
    // into an error.
    if (!std::isfinite(narrow)) json.ThrowExpected("a smaller number");
    value = narrow;
}

void FromJson(const Json& json, Json& value) { value = json; }

void FromJson(const Json& json, Vec2& value) {
    const auto numbers = Numbers(json, 2);
    value = {numbers[0], numbers[1]};
}

void FromJson(const Json& json, Vec3& value) {
    const auto numbers = Numbers(json, 3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void FromJson(const Json& json, Color& value) {
    if (!json.IsText()) {
        const auto numbers = Numbers(json, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
        return;
    }
    const auto text = json.As<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so comparing its end pointer
    // refuses "#ffc8zz". For "#ffc81e" the channels are 255, 200 and 30, which Hex divides by 255;
    // alpha becomes 1.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        json.ThrowExpected("a colour such as \"#ffc81e\"");
    }
    value = Color::Hex(rgb);
}
