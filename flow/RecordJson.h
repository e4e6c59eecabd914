// Reading and writing the saved records as JSON, member by member, from one list of fields per
// record. A record lists its fields once in a static `Visit(self, visitor)`; the writer keeps that
// order, the reader takes what it finds and leaves the rest at their defaults.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel::record {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record) { T::Visit(record, [](std::string_view, auto&) {}); };

// A field with a saved form of its own (a list, say), which it writes and checks itself: FromJson
// gives nullopt for a value it could not have written, and RULE says what it must be.
template <class T>
concept JsonCoded = requires(const T& value, const Json& json) {
    { T::ToJson(value) } -> std::same_as<Json>;
    { T::FromJson(json) } -> std::same_as<std::optional<T>>;
    { T::RULE } -> std::convertible_to<const char*>;
};

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value);

namespace detail {

template <class T>
Json ToValue(const T& value) {
    if constexpr (Record<T>) {
        return Write(value);
    } else if constexpr (JsonCoded<T>) {
        return T::ToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

template <class T>
Json ToValue(const std::optional<T>& value) {
    // An absent nested record is written as an empty one, which is also how it reads back.
    return ToValue(value.value_or(T{}));
}

// A number that fits an int: JSON from elsewhere may carry 3.0 for 3, or a value out of range.
inline std::optional<int> AsInt(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto wide = json.get<std::uint64_t>();
        if (wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(wide);
    }
    if (json.is_number_integer()) {
        const auto wide = json.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(wide);
    }
    if (json.is_number_float()) {
        const double d = json.get<double>();
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// A number a field of type T can hold: finite, and for a float within its range (narrowing a
// larger double is undefined).
template <class T>
std::optional<T> AsFloating(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    const double d = json.get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(d);
}

// The floating-point fields of a new record of type T, in visiting order: what the writer puts in
// place of a value that is not finite.
template <class T>
const std::vector<double>& FloatingDefaults() {
    static const std::vector<double> defaults = [] {
        std::vector<double> values;
        const T fresh{};
        T::Visit(fresh, [&](std::string_view, const auto& field) {
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(field)>>) values.push_back(field);
        });
        return values;
    }();
    return defaults;
}

// A member of the wrong type is ignored like an absent one: the field keeps its default.
template <class T>
void FromValue(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (json.is_object()) Read(json, value);
    } else if constexpr (JsonCoded<T>) {
        if (auto read = T::FromJson(json)) value = std::move(*read);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (auto number = AsInt(json)) value = static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto number = AsInt(json)) value = *number;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto number = AsFloating<T>(json)) value = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "a saved field of a type the record reader does not know");
    }
}

template <class T>
void FromValue(const Json& json, std::optional<T>& value) {
    if (!json.is_object()) return;
    value.emplace();
    Read(json, *value);
}

}  // namespace detail

// JSON has no infinity: a value that is not finite (a balance grown past the largest double) is
// written as the field's default, never as the null the library would make of it.
template <class T>
Json Write(const T& value) {
    Json json = Json::object();
    const std::vector<double>& defaults = detail::FloatingDefaults<T>();
    size_t floating = 0;
    T::Visit(value, [&](std::string_view name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_floating_point_v<Field>) {
            const double fallback = defaults[floating++];
            json[std::string(name)] = std::isfinite(field) ? field : static_cast<Field>(fallback);
        } else {
            json[std::string(name)] = detail::ToValue(field);
        }
    });
    return json;
}

template <class T>
void Read(const Json& json, T& value) {
    if (!json.is_object()) return;
    T::Visit(value, [&](std::string_view name, auto& field) {
        if (auto it = json.find(name); it != json.end()) detail::FromValue(*it, field);
    });
}

}  // namespace vantrel::record
