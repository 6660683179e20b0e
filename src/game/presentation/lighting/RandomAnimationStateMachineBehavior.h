#pragma once
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Reflect.h"
#include "game/framework/collections/NamedDictionaries.h"

namespace Tessarn {

/// On an animator state: while the state plays, each listed float parameter holds a whole number
/// drawn from 0 to its maximum (exclusive), so the state picks one of its variants; 0 when it ends.
class RandomAnimationStateMachineBehavior : public engine::StateBehaviour {
public:
    static void Describe(engine::ClassBuilder<RandomAnimationStateMachineBehavior>& c);

    StringIntDictionary _params;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// An animation parameter with a weight, as the character animation sets list them.
struct WeightedAnimationParam {
    std::string _animParamName;
    float _weight = 1.0f;
    std::size_t HashedParam = 0;

    bool IsParamDefined() const { return !_animParamName.empty(); }
    void InitHash() { HashedParam = std::hash<std::string>{}(_animParamName); }
    float Weight() const { return _weight; }

    static void Describe(engine::ClassBuilder<WeightedAnimationParam>& c) {
        c.Field<&WeightedAnimationParam::_animParamName>("_animParamName")
            .Field<&WeightedAnimationParam::_weight>("_weight");
    }
};

}  // namespace Tessarn
