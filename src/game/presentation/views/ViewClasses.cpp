/*
 * Makes the two behaviour-free views known to the class registry by adding their types.
 */
#include "game/presentation/views/ViewClasses.h"

#include "engine/core/Reflect.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace Tessarn {

void RegisterViewClasses(engine::ClassRegistry& registry) {
    registry.Add<GenericView>();
    registry.Add<GenericUIView>();
}

}  // namespace Tessarn
