#include "platform/Preferences.h"

// Filled in by the platform implementation work; kept minimal so the layers above link.
namespace platform {
struct Preferences::Store {};
Preferences::Preferences(DataFolder& folder) : _folder(folder), _store(std::make_unique<Store>()) {}
Preferences::~Preferences() = default;
}  // namespace platform
