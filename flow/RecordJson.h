// Reading and writing the saved records as JSON, member by member, from one list of fields per
// record. A record lists its fields once in a static `Visit(self, visitor)`; the writer keeps that
// order, the reader takes what it finds and leaves the rest at their defaults.
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantrel::record {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T& record) { T::Visit(record, [](std::string_view, auto&) {}); };

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value);

namespace detail {

template <class T>
Json ToValue(const T& value) {
    if constexpr (Record<T>) {
        return Write(value);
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
    if (json.is_number_integer()) {
        const auto wide = json.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return std::nullopt;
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

// A member of the wrong type is ignored like an absent one: the field keeps its default.
template <class T>
void FromValue(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (json.is_object()) Read(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (auto number = AsInt(json)) value = static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto number = AsInt(json)) value = *number;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) value = static_cast<T>(json.get<double>());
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

template <class T>
Json Write(const T& value) {
    Json json = Json::object();
    T::Visit(value, [&](std::string_view name, const auto& field) { json[std::string(name)] = detail::ToValue(field); });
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
