// Json to and from text. The only source that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace {

using Library = nlohmann::json;

// Builds a Json from the parser's events, without recursion.
class TreeBuilder final : public Library::json_sax_t {
public:
    // Holds the root once the last container has closed, or at once when the text is a single
    // scalar.
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Values above 2^63 - 1 do not fit the signed integer and become the nearest double:
        // 9223372036854775809 turns into 9223372036854775808.0.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        // The null holds the place until Add stores the value. A repeated name gets a second field
        // here.
        open_.back().fields.push_back({std::move(name), nullptr});
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(std::move(open_.back().fields)); }
    bool end_array() override { return Close(std::move(open_.back().items)); }

    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        constexpr std::size_t kLongestMessage = 200; // It quotes the text, which may be huge.
        const std::string_view message = error.what();
        // The library's message begins with an identifier in brackets and a space, which are
        // skipped. The throw is what ends the parse.
        throw JsonError(std::string(message.substr(message.find(']') + 2, kLongestMessage)));
    }

private:
    struct Container {
        Json::List items;
        Json::Record fields;
    };

    bool Open() {
        // Also bounds Dump on a parsed tree, since that recurses once for each level.
        if (open_.size() >= Json::kMaxDepth) throw JsonError("nested too deeply");
        open_.emplace_back();
        return true;
    }

    // The content has already been moved out of the top container, so popping first makes Add
    // store it in the parent.
    bool Close(Json finished) {
        open_.pop_back();
        return Add(std::move(finished));
    }

    // An open container with a field is an object, whose last field awaits this value; one without
    // is a list, because a key precedes each value of an object. For {"a":[1,2]}, 1 and 2 go into
    // the inner items, then Close pops the list and stores it in field a.
    bool Add(Json value) {
        if (open_.empty()) result = std::move(value);
        else if (open_.back().fields.empty()) open_.back().items.push_back(std::move(value));
        else open_.back().fields.back().value = std::move(value);
        return true;
    }

    std::vector<Container> open_;
};

std::string Scalar(const Library& value) {
    // Text that is not valid UTF-8 gets replacement characters instead of making dump throw.
    return value.dump(-1, ' ', false, Library::error_handler_t::replace);
}

template <class Elements, class Write>
std::string Enclosed(char open, const Elements& elements, Write write, char close) {
    std::string text(1, open);
    for (const auto& element : elements) text.append(text.size() > 1 ? "," : "").append(write(element));
    return text + close;
}

} // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    Library::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    if (IsBool()) return Scalar(As<bool>());
    // Written from the integer itself, since a double holds every whole number only up to 2^53.
    if (IsInteger()) return Scalar(As<std::int64_t>());
    if (IsNumber()) return Scalar(As<double>());
    if (IsText()) return Scalar(std::get<std::string>(value_));
    if (IsList()) return Enclosed('[', Items(), [](const Json& item) { return item.Dump(); }, ']');
    if (IsNull()) return "null";
    return Enclosed(
        '{', Fields(), [](const Field& field) { return Scalar(field.name) + ':' + field.value.Dump(); }, '}');
}
