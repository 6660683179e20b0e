/*
 * Builds the DeadReference message around a readable type name, falling back to the mangled one.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    // The demangler allocates with malloc; free accepts the null it returns on failure.
    std::free(name);
    return result;
}

void ThrowDeadReference(const std::type_info& type, bool empty) {
    throw DeadReference((empty ? "use of an empty reference to " : "use of a destroyed ") + DemangledName(type));
}

}  // namespace engine
