#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/views/ViewPool.h"

namespace Tessarn {

class InfoLineWidget;
struct EventRequestIncomeWorldAnimation;

/// Floating "+amount" labels over the world: each one is pinned to a world position, rises and
/// fades while it lasts and then goes back to the pool under `Root`.
class WorldIncomeAnimationsContainer : public engine::Component {
    ENGINE_CLASS(WorldIncomeAnimationsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<WorldIncomeAnimationsContainer>& c);
    WorldIncomeAnimationsContainer();
    ~WorldIncomeAnimationsContainer() override;

    /// Canvas units a label rises over its life.
    static constexpr float kRise = 90.0f;

    /// "+" and the amount rounded to 0.05 as a whole number; "+" alone for an amount that rounds to 0.
    static std::string LabelText(float amount);

    engine::Ref<engine::GameObject> Root;

    /// The labels on screen now.
    std::size_t ShownCount() const { return _shown.size(); }

    void LateUpdate(float deltaTime) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shown {
        engine::Ref<InfoLineWidget> Label;
        glm::vec3 Position{0.0f};
        float Elapsed = 0;
        float Duration = 1;
    };

    void OnRequest(const EventRequestIncomeWorldAnimation& request);
    void Place(Shown& shown) const;

    std::unique_ptr<ViewPool<InfoLineWidget>> _pool;
    std::vector<Shown> _shown;
    SubscriptionToken _token;
};

}  // namespace Tessarn
