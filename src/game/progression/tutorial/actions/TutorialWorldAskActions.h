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

/// Both world asking kinds: a pointer stands in the world while the action waits for the player,
/// and the hard stop ends the wait without doing anything in the player's place.
template <class T>
class TutorialWorldAskAction : public TutorialWaitingAction<T> {
public:
    using TutorialWaitingAction<T>::TutorialWaitingAction;
    ~TutorialWorldAskAction() override { _pointer.Release(); }
    void Cancel() override { this->Complete(); }
    const TutorialWorldPointer& Pointer() const { return _pointer; }

protected:
    TutorialWorldPointer _pointer;
};

class TutorialAction_AskSelectBuilding : public TutorialWorldAskAction<TutorialActionData_AskSelectBuilding> {
public:
    using TutorialWorldAskAction::TutorialWorldAskAction;
    void Execute(engine::Delegate<void()> onComplete) override;
    /// Selects the building as the player would, past the input lock.
    void CheatExecute() override;

private:
    void Release() override;
    void OnSelection();

    engine::Ref<BuildingView> _building;
};

class TutorialAction_AskClickAnimalService : public TutorialWorldAskAction<TutorialActionData_AskClickAnimalService> {
public:
    using TutorialWorldAskAction::TutorialWorldAskAction;
    ~TutorialAction_AskClickAnimalService() override { StopListening(); }
    void Execute(engine::Delegate<void()> onComplete) override;
    /// Asks for the worker's offer, which opens the check-in window.
    void CheatExecute() override;

private:
    void Release() override;
    void OnWindowShown(PopupSystem::PopupType type);
    void StopListening();

    engine::Ref<NewPetOfferOnClick> _clickable;
    bool _listening = false;
};

}  // namespace Tessarn
