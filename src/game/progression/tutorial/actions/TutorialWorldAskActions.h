#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class AbstractBaseView;
class BuildingView;
class NewPetOfferOnClick;

/// Points at a building and waits until the player selects it.
struct TutorialActionData_AskSelectBuilding : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_AskSelectBuilding, TutorialActionData)
public:
    std::string BuildingId;
    /// A special position of the location to point at instead of the building itself.
    std::string CustomSignPosId;

    static void Describe(engine::ClassBuilder<TutorialActionData_AskSelectBuilding>& c);
};

/// Points at the animal-service worker and waits until his pet's check-in window opens.
struct TutorialActionData_AskClickAnimalService : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_AskClickAnimalService, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<TutorialActionData_AskClickAnimalService>&) {}
};

/// A pooled pointer standing in the world; given back when the action lets go of it.
class TutorialWorldPointer {
public:
    ~TutorialWorldPointer() { Release(); }
    void PlaceAt(const engine::GameObject& target);
    void Release();
    bool IsShown() const;

private:
    engine::Ref<AbstractBaseView> _view;
};

class TutorialAction_AskSelectBuilding : public TutorialWaitingAction<TutorialActionData_AskSelectBuilding> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    ~TutorialAction_AskSelectBuilding() override;
    void Execute(engine::Delegate<void()> onComplete) override;
    /// Selects the building as the player would, past the input lock.
    void CheatExecute() override;
    void Cancel() override { Complete(); }
    const TutorialWorldPointer& Pointer() const { return _pointer; }

private:
    void Release() override;
    void OnSelection();

    engine::Ref<BuildingView> _building;
    TutorialWorldPointer _pointer;
};

class TutorialAction_AskClickAnimalService : public TutorialWaitingAction<TutorialActionData_AskClickAnimalService> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    ~TutorialAction_AskClickAnimalService() override;
    void Execute(engine::Delegate<void()> onComplete) override;
    /// Asks for the worker's offer, which opens the check-in window.
    void CheatExecute() override;
    void Cancel() override { Complete(); }
    const TutorialWorldPointer& Pointer() const { return _pointer; }

private:
    void Release() override;
    void OnWindowShown(PopupSystem::PopupType type);
    void StopListening();

    TutorialWorldPointer _pointer;
    engine::Ref<NewPetOfferOnClick> _clickable;
    bool _listening = false;
};

}  // namespace Tessarn
