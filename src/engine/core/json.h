#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

// Malformed JSON, or a value of another kind than was asked for. The message names the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. Records keep the order of their fields. A type of ours becomes readable through a function
// `void FromJson(const Json&, T&)` in its namespace, which is usually a list of `json.Read("field",
// t.field)`.
class Json {
public:
    struct Field;
    using List = std::vector<Json>;
    using Record = std::vector<Field>;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(List items);
    Json(Record fields);
    Json(Vec2 value);
    Json(Vec3 value);
    Json(Color value);
    template <class T>
    Json(const std::vector<T>& items) : Json(List(items.begin(), items.end())) {}

    // Throws JsonError, also for nesting deeper than kMaxDepth.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // On one line.
    std::string Dump() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<double>(); }
    bool IsText() const { return Holds<std::string>(); }
    bool IsList() const { return Holds<List>(); }
    bool IsRecord() const { return Holds<Record>(); }

    // These throw JsonError for a value of another kind.
    const List& Items() const;
    const Record& Fields() const;
    template <class T>
    T As() const {
        T result{};
        FromJson(*this, result);
        return result;
    }

    // The enumerator whose position in `names` this text has.
    template <class Enum>
    Enum AsChoice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(ChoiceIndex(names));
    }
    // Throws for a field of another name, which is most likely misspelt.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // Null where this is no record or has no such field. Of two fields of one name, the last counts.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;
    // A record with the same fields, their names in lower case: for formats that ignore case.
    Json WithLowerCaseNames() const;
    // Adds or replaces a field; a null value turns into a record first.
    Json& Set(std::string_view name, Json value);
    void Remove(std::string_view name);

    // Reads a field of a record into `target`, which keeps its value when the field is absent or null.
    template <class T>
    void Read(std::string_view name, T& target) const {
        Fields();
        if (const Json& field = (*this)[name]; !field.IsNull()) field.ReadAs(name, target);
    }
    // Reads a field that must be there.
    template <class T>
    T Require(std::string_view name) const {
        T result{};
        (*this)[name].ReadAs(name, result);
        return result;
    }
    // Reads this value, putting `name` in front of any error.
    template <class T>
    void ReadAs(std::string_view name, T& target) const {
        try {
            FromJson(*this, target);
        } catch (const JsonError& error) {
            throw JsonError(std::string(name) + ": " + error.what());
        }
    }

    [[noreturn]] void ThrowExpected(std::string_view what) const;
    // Numbers compare by value, whole or not.
    bool operator==(const Json& other) const;

    friend void FromJson(const Json& json, bool& value);
    friend void FromJson(const Json& json, std::int64_t& value);
    friend void FromJson(const Json& json, double& value);
    friend void FromJson(const Json& json, std::string& value);

private:
    int ChoiceIndex(std::initializer_list<std::string_view> names) const;

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(value_);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Record> value_;
};

struct Json::Field {
    std::string name;
    Json value;

    bool operator==(const Field&) const = default;
};

void FromJson(const Json& json, int& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, Json& value);
void FromJson(const Json& json, Vec2& value);  // [x, y]
void FromJson(const Json& json, Vec3& value);  // [x, y, z]
void FromJson(const Json& json, Color& value); // [r, g, b, a] or "#rrggbb"

template <class T>
void FromJson(const Json& json, std::optional<T>& value) {
    value = json.IsNull() ? std::optional<T>() : json.As<T>();
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
    std::vector<T> result;
    for (const Json& item : json.Items()) {
        T value{};
        item.ReadAs("item " + std::to_string(result.size()), value);
        result.push_back(std::move(value));
    }
    values = std::move(result);
}
