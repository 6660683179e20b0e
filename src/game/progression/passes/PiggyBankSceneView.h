#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Tessarn {

/// The pig in the location: it holds a heap of coins while the bank can be bought and breaks into
/// shards over a pile of gold when the bank is bought.
class PiggyBankSceneView : public engine::Component {
    ENGINE_CLASS(PiggyBankSceneView, engine::Component)
public:
    PiggyBankSceneView() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<PiggyBankSceneView>& c);
    static constexpr float BreakSeconds = 1.5f;

    void Initialise(bool purchasable, bool full);
    void PlayBreak();
    void ShowGoldPile();
    bool IsBreaking() const { return _breakElapsed >= 0; }

    static constexpr const char* kWaveAndPoint = "IsWaveAndPoint";
    static constexpr const char* kHappy = "IsHappy";
    static constexpr const char* kBreak = "Break";

    engine::Ref<engine::GameObject> _piggy;
    engine::Ref<engine::GameObject> _goldPile;
    engine::Ref<engine::GameObject> _breakingPiggy;
    engine::Ref<engine::Animator> _piggyAnimator;
    engine::Ref<engine::Animator> _managerAnimator;
    engine::Ref<engine::GameObject> _purchasableGold;
    engine::Ref<engine::GameObject> _fullGold;
    engine::Ref<engine::GameObject> _goldTip;
    std::vector<engine::Ref<engine::GameObject>> _breakShards;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    float _breakElapsed = -1;
};

}  // namespace Tessarn
