/*
 * Draws one index on enabling and sets every listed object active or inactive by it, so the
 * previous choice is hidden in the same pass.
 */
#include "game/presentation/lighting/ActiveSceneObjectRandomizer.h"

#include "engine/scene/GameObject.h"
#include "game/framework/utils/RandomUtil.h"

namespace Tessarn {

void ActiveSceneObjectRandomizer::Describe(engine::ClassBuilder<ActiveSceneObjectRandomizer>& c) {
    c.Field<&ActiveSceneObjectRandomizer::_objectsToRandomize>("_objectsToRandomize");
}

void ActiveSceneObjectRandomizer::OnEnable() {
    if (_objectsToRandomize.empty()) return;
    const int chosen = RandomUtil::UniformIndex(static_cast<std::int32_t>(_objectsToRandomize.size()));
    // With three objects and 1 drawn, the states become off, on, off; missing objects are skipped.
    for (int i = 0; i < static_cast<int>(_objectsToRandomize.size()); ++i)
        if (engine::GameObject* object = _objectsToRandomize[i].TryGet()) object->SetActive(i == chosen);
}

}  // namespace Tessarn
