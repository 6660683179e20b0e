#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "game/progression/tutorial/TutorialElementType.h"

namespace Tessarn {

/// An interface part that tutorial steps point at. It registers with the tutorial under its type
/// and, inside lists, a collection argument that tells the entries apart; activating it does what
/// a tap on the real control does.
class TutorialElement : public engine::Component {
    ENGINE_CLASS(TutorialElement, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TutorialElement>& c);

    TutorialElementType ElementType() const { return _elementType; }
    /// Withdraws the registration under the old argument, then registers under the new one.
    void SetCollectionArgAndRegister(const std::string& collectionArg);
    void SetActivationEvent(engine::Delegate<void()> callback) { _runTimeActivationCallback = std::move(callback); }
    /// Runs the calls bound in the template, then the one set at run time.
    void Activate();
    /// Scrolls the nearest scroll view above it so that it stands in the middle of the viewport.
    void ScrollToMe();
    void SendRegistrationEvent(bool isRegistering);

    std::string CollectionArg;
    bool _registerSelfOnEnable = true;
    TutorialElementType _elementType = TutorialElementType::AskClickContinue;
    std::vector<engine::OperationCall> _onActivation;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Delegate<void()> _runTimeActivationCallback;
};

/// Makes a tutorial tap on the element carried by `control`'s object do what `onTap` does; a control
/// without an element is left alone. Returns the element, or none.
TutorialElement* BindTutorialActivation(engine::Component* control, engine::Delegate<void()> onTap);

}  // namespace Tessarn
