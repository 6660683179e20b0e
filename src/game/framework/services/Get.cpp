/*
 * Reaches the main thread's queue through the current application, which must exist; otherwise the
 * answer is nullptr.
 */
#include "game/framework/services/Get.h"

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn {

platform::MainThreadQueue* Get::UiContext() {
    if (!engine::Application::Exists()) return nullptr;
    return engine::Application::Current().Device().MainThread.get();
}

}  // namespace Tessarn
