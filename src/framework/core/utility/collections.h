/*
 * Picks random elements from containers, shuffles them, copies them and turns them into text. The
 * random picks all go through GetRandomIndex, which scans onward from a random start, and both
 * shuffles through ShuffleThis. The copying helpers leave the caller's container as it was;
 * ShuffleThis changes it in place, and Shuffle does so on request.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/object.h"

// Random choices from collections, copies of them, and their dumps for the log.
namespace ZEB::Utils {

inline bool RandomBool() { return Random().Value() > 0.5f; }

// The first match from a random start on, wrapping around; the start itself when nothing matches.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate predicate) {
    const int count = static_cast<int>(list.size());
    // An empty list has no index to return, and `% count` below would divide by zero.
    if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
    const int start = Random().Int(0, count);
    // Visits each index once: with five elements and start 3 the order is 3, 4, 0, 1, 2.
    for (int step = 0; step < count; ++step) {
        if (predicate(list[(start + step) % count])) return (start + step) % count;
    }
    return start;
}

// When nothing matches, the result is an element that fails the predicate, so a caller that needs
// a match must check it. An empty list throws.
template <class T, class Predicate>
T GetRandomElement(const std::vector<T>& list, Predicate predicate) {
    return list[GetRandomIndex(list, predicate)];
}

template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return GetRandomElement(list, [](const T&) { return true; });
}

// What `selector` gives for a random one of the children that it gives something for.
template <class Selector>
auto GetRandomElement(const Object& container, Selector selector) {
    // The predicate keeps the selector's result as a side effect, and the index is dropped. The
    // scan ends at the first result that converts to true; without one, the last child's result
    // remains. With no children the value-initialized result is returned, as GetRandomIndex would
    // throw.
    decltype(selector(Ref<Object>())) selected{};
    if (!container.Children().empty()) {
        GetRandomIndex(container.Children(),
                       [&](Ref<Object> child) { return bool(selected = selector(child)); });
    }
    return selected;
}

template <class List>
void ShuffleThis(List& list) {
    // The last of the first n places gets a random element from among them, itself included, and
    // is then settled. The bound n must stay exclusive, or the first swap would reach past the
    // end.
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[n - 1], list[Random().Int(0, n)]);
}

// Returns the shuffled list in both cases; without `create_copy` the caller's list takes on the
// same order.
template <class List>
List Shuffle(List& list, bool create_copy) {
    List shuffled = list;
    ShuffleThis(shuffled);
    if (!create_copy) list = shuffled;
    return shuffled;
}

template <class Collection>
auto CopyList(const Collection& collection) {
    // The parentheses matter: braces would build a vector holding the two iterators.
    return std::vector(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyArray(std::vector<T> array) {
    return array;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
}

template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    // An index out of range gives an unchanged copy. `std::ssize` is signed, which keeps the
    // comparison with an int free of unsigned conversion.
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

template <class Collection>
std::string EnumerableToString(const Collection& collection) {
    std::string text;
    for (int index = 0; const auto& element : collection) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
}

template <class Collection>
std::string ConvertToString(const Collection& collection) {
    std::string text = fmt::format("Length = {}\n", collection.size());
    // A collection with a `mapped_type` is dumped by key, others by position from 0.
    if constexpr (requires { typename Collection::mapped_type; }) {
        for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
    } else {
        text += EnumerableToString(collection);
    }
    return text;
}

} // namespace ZEB::Utils
