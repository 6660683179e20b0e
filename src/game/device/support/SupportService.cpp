#include "game/device/support/SupportService.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

void SupportService::ShowConversation() { engine::Log::Info("[Support] no support desk on this device"); }

void SupportService::ShowFAQ() { engine::Log::Info("[Support] no support desk on this device"); }

void RegisterSupportClasses(engine::ClassRegistry& classes) { classes.Add<SupportService>(); }

}  // namespace Tessarn
