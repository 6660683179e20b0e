/*
 * Turns a caught exception into text and logs failures in one common form.
 */
#include "engine/core/Guarded.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

std::string CurrentExceptionReason() {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from a
        // catch block; with none active, the program terminates.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

namespace detail {
void LogFailure(std::string_view area, std::string_view what, std::string_view reason) {
    Log::Error("[{}] {}: {}", area, what, reason);
}
}  // namespace detail

}  // namespace engine
