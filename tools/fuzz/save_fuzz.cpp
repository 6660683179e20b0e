/*
 * Passes each fuzzer input on as a view of the same bytes, without a copy.
 */
#include <cstddef>
#include <cstdint>

#include "SaveLoaders.h"
#include <spdlog/spdlog.h>

// libFuzzer entry: one save text per call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once, so logging goes off before the first input is read.
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    Tessarn::FeedSaveLoaders({reinterpret_cast<const char*>(data), size});
    return 0;
}
