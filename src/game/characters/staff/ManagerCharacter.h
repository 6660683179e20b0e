#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>

#include "game/characters/framework/BaseCharacter.h"
#include "game/characters/framework/CharacterViewOrigin.h"

namespace Tessarn {

class InteractableObject;
class ManagerCharacterAI;
class ManagerCharacterView;

/// What the manager's scene view follows beside the common state: whether it waves.
class ManagerCharacterViewOrigin : public CharacterViewOrigin {
public:
    EventVariable<bool> IsGreeting{false};
};

/// The location's manager: it walks from one manager place to another through the open
/// buildings and lingers at each. It earns and spends nothing; the tutorial may stop, start and
/// walk it and make it wave.
class ManagerCharacter : public BaseCharacter<ManagerCharacterViewOrigin> {
public:
    /// Its decision loop starts at once.
    ManagerCharacter(std::int32_t id, glm::vec3 startPosition);
    ~ManagerCharacter() override;

    CharacterType Type() const override { return CharacterType::Manager; }

    /// True lets the manager pick its next spot (a loop already running goes on as it is);
    /// false stops it where it stands.
    void ToggleAi(bool isActive);
    void ToggleGreeting(bool active) { ViewOrigin().IsGreeting = active; }
    /// Walks there; the callback hears true on arrival.
    void GoToPos(glm::vec3 position, std::function<void(bool)> callback);
    void Update(float deltaTime, float totalTime) override;
    void Destroy() override;

    /// Binds the scene view it was spawned with; a view of another kind binds none.
    void BindView(engine::Component* view) override;
    ManagerCharacterView* CurrentView() const { return _view.TryGet(); }
    ManagerCharacterAI& AI() { return *_ai; }

protected:
    std::unique_ptr<ManagerCharacterViewOrigin> CreateViewOrigin() override {
        return std::make_unique<ManagerCharacterViewOrigin>();
    }

private:
    void OnInteractTargetChanged(InteractableObject* target);

    std::unique_ptr<ManagerCharacterAI> _ai;
    engine::Ref<ManagerCharacterView> _view;
};

}  // namespace Tessarn
