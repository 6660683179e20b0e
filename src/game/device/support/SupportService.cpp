#include "game/device/support/SupportService.h"

#include "engine/core/Log.h"

namespace Tessarn {

// UNBUILT: the support desk comes with its platform interface; until then its screens do not open.
void SupportService::ShowConversation() { engine::Log::Info("[Support] the support desk is not available on this device"); }
void SupportService::ShowFAQ() { engine::Log::Info("[Support] the support desk is not available on this device"); }

}  // namespace Tessarn
