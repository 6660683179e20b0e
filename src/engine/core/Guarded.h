#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// What the exception being handled says ("unknown exception" for one that is not a
/// std::exception). Call it only inside a catch block.
std::string CurrentExceptionReason();

/// Runs `work` and keeps whatever it throws from going further: `onFailure(reason)` is called
/// instead. True when `work` finished. For callers that report a failure their own way.
template <class F, class R>
bool Attempt(F&& work, R&& onFailure) {
    try {
        std::forward<F>(work)();
        return true;
    } catch (...) {
        onFailure(std::string_view(CurrentExceptionReason()));
        return false;
    }
}

namespace detail {
void LogFailure(std::string_view area, std::string_view what, std::string_view reason);
}

/// Runs `work` so that a failure ends only it: what it throws is logged as one error line
/// "[area] what: reason". True when `work` finished. `what` is text, or a function giving the text,
/// called only on a failure, for a hot path whose description costs something to make.
template <class W, class F>
bool Guarded(std::string_view area, W&& what, F&& work) {
    return Attempt(std::forward<F>(work), [&](std::string_view reason) {
        if constexpr (std::is_invocable_v<W&>)
            detail::LogFailure(area, what(), reason);
        else
            detail::LogFailure(area, what, reason);
    });
}

}  // namespace engine
