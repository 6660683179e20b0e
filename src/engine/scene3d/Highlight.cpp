/*
 * Lists the highlight's single switch for reflection, under the name "on".
 */
#include "engine/scene3d/Highlight.h"

namespace engine {

void Highlight::Describe(ClassBuilder<Highlight>& c) { c.Field<&Highlight::On>("on"); }

}  // namespace engine
