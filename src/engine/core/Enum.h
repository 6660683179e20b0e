#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of an enumeration, listed once beside its declaration by ENGINE_ENUM.
struct EnumInfo {
    std::string Name;
    std::vector<std::pair<std::string, std::int64_t>> Members;

    /// The member's name, or none for a value outside the list.
    const std::string* NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

    /// Reads "A, B = 4, C" as written in the declaration (values are whole-number literals).
    static EnumInfo Parse(std::string_view typeName, std::string_view list);
};

/// Declares `enum class Type : Underlying { ... }` and its EnumInfo, found by ADL through DescribeEnum.
#define ENGINE_ENUM(Type, Underlying, ...)                                                       \
    enum class Type : Underlying { __VA_ARGS__ };                                                \
    inline const ::engine::EnumInfo& DescribeEnum(Type) {                                        \
        static const ::engine::EnumInfo info = ::engine::EnumInfo::Parse(#Type, #__VA_ARGS__);    \
        return info;                                                                             \
    }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

template <DescribedEnum E>
const EnumInfo& EnumOf() {
    return DescribeEnum(E{});
}

/// The member's name, or its number as text when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    const auto* name = EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
    return name ? *name : std::to_string(static_cast<std::int64_t>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    auto v = EnumOf<E>().ValueOf(name);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

}  // namespace engine
