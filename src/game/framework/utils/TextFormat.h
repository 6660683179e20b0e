#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Tessarn::Utils {

/// One argument of a composite pattern.
using FormatArg = std::variant<std::int64_t, double, std::string>;

/// The tolerant formatter for patterns from data ("{0}", "{1:N0}", "{0:00}", "{0:F1}", "{{").
/// It never throws: a placeholder it cannot fill (an index past the arguments, a malformed
/// brace) is written as it stands and logged once per call.
class TextFormat {
public:
    static std::string Apply(std::string_view pattern, std::span<const FormatArg> args);

    template <class... A>
    static std::string Format(std::string_view pattern, const A&... args) {
        const FormatArg list[] = {ToArg(args)..., FormatArg{std::int64_t{0}}};
        return Apply(pattern, std::span<const FormatArg>(list, sizeof...(A)));
    }

    /// True when the text holds a numbered placeholder: "{", digits, "}".
    static bool HasPattern(std::string_view text);

private:
    template <class T>
    static FormatArg ToArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return std::string(value ? "True" : "False");
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<std::int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>) return static_cast<double>(value);
        else return std::string(std::string_view(value));
    }
};

}  // namespace Tessarn::Utils
