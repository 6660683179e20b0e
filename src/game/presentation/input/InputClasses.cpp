/*
 * Adds the two drag-and-drop component classes to the registry the caller passes in.
 */
#include "game/presentation/input/InputClasses.h"

#include "game/presentation/input/DragHolder.h"
#include "game/presentation/input/Draggable.h"

namespace Tessarn {

void RegisterInputClasses(engine::ClassRegistry& classes) {
    classes.Add<Draggable>();
    classes.Add<DragHolder>();
}

}  // namespace Tessarn
