#include "game/framework/boot/GameBootService.h"

#include "game/framework/services/Get.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressStorageService.h"

namespace Tessarn {

void GameBootService::PublishProgressLoaded() {
    auto* storage = Get::Service<ProgressStorageService>();
    if (!storage) return;
    EventProgressLoaded loaded;
    loaded.Progress = storage->ProgressData();
    Publish(loaded);
}

}  // namespace Tessarn
