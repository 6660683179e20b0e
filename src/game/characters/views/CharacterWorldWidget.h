/*
 * Gives the widgets that float over characters their common behaviour: a world position to be
 * drawn at, a link back to the container that pools them, and a single state that decides which
 * mark shows. The template part binds to a character's view origin through SetOrigin, listens to
 * its position, progress and debug text, and lets go in Unsubscribe. Derived widgets supply
 * CheckState, which picks the state, and may extend SetState to switch marks of their own. When
 * the character is destroyed the widget first unbinds and then goes back to its container.
 */
#pragma once
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace Tessarn {

// A widget is in one state at a time. The shared SetState has objects for Interacting and
// ReadyToUpgrade only; a derived widget shows ReadyToAdopt and Animating itself.
ENGINE_ENUM(CharacterWorldWidgetState, std::int32_t, Empty = 0, Interacting = 1, ReadyToUpgrade = 2, ReadyToAdopt = 3,
            Animating = 4)

class CharacterWorldWidgetsContainer;

/// What the widgets container handles of any character widget: where over the world it stands,
/// whether its character shows, and its return to the container's pool.
class CharacterWorldWidgetBase : public AbstractBaseViewUI {
    ENGINE_CLASS(CharacterWorldWidgetBase, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CharacterWorldWidgetBase>&) {}

    /// The character's position, in the world.
    const glm::vec3& WorldAnchor() const { return _worldAnchor; }
    /// False while the character's view is hidden (it uses a place that hides it).
    virtual bool CharacterShown() const { return true; }
    /// Given by the container that handed the widget out.
    void SetContainer(CharacterWorldWidgetsContainer* container);

protected:
    /// Back to the container's pool; nothing when no container handed the widget out.
    void ReturnToContainer();
    // Written by the position listener and read when the container places the widget. After
    // unbinding it keeps the last position until another character supplies one.
    glm::vec3 _worldAnchor{0.0f};

private:
    // Held as a Ref and resolved at each return, so an empty one simply makes the return do
    // nothing.
    engine::Ref<CharacterWorldWidgetsContainer> _container;
};

/// A widget over one character: the progress of its use of a place, a mark for what it is ready
/// for, and its id and debug text for development.
template <class TViewOrigin>
class CharacterWorldWidget : public CharacterWorldWidgetBase {
    ENGINE_CLASS(CharacterWorldWidget, CharacterWorldWidgetBase)
public:
    static void Describe(engine::ClassBuilder<CharacterWorldWidget>& c) {
        c.template Field<&CharacterWorldWidget::_idText>("_idText")
            .template Field<&CharacterWorldWidget::_debugText>("_debugText")
            .template Field<&CharacterWorldWidget::_readyToUpgradeObj>("_readyToUpgradeObj")
            .template Field<&CharacterWorldWidget::_interactionProgressObject>("_interactionProgressObject")
            .template Field<&CharacterWorldWidget::_interactionProgressImage>("_interactionProgressImage");
    }

    // Null before SetOrigin and again after Unsubscribe.
    TViewOrigin* Origin() const { return _origin; }
    CharacterWorldWidgetState State() const { return _state; }

    void SwitchOff() override {
        CharacterWorldWidgetBase::SwitchOff();
        // Clears the origin too, so the widget must be given one again with SetOrigin before it
        // follows anything.
        Unsubscribe();
    }

    // Rebinding is allowed: the former character is let go first, while its pointer is still held.
    // A null origin leaves the widget unbound, with its state and marks as they were.
    virtual void SetOrigin(TViewOrigin* origin) {
        Unsubscribe();
        _origin = origin;
        if (!_origin) return;
        if (auto* label = _idText.TryGet()) label->SetText(std::to_string(_origin->Id));
        // Replaces the state left by the former character before the listeners are added.
        CheckState();
        Subscribe();
    }

    engine::Ref<engine::Label> _idText;
    engine::Ref<engine::Label> _debugText;
    engine::Ref<engine::GameObject> _readyToUpgradeObj;
    engine::Ref<engine::GameObject> _interactionProgressObject;
    engine::Ref<engine::Image> _interactionProgressImage;

protected:
    // The listeners hold a bare pointer to this widget, so they have to be removed before it goes
    // away.
    void OnDestroy() override {
        Unsubscribe();
        CharacterWorldWidgetBase::OnDestroy();
    }

    // Needs a non-null _origin. An override that adds listeners must remove the same ones in its
    // Unsubscribe.
    virtual void Subscribe() {
        _origin->Position.AddListener(PositionDelegate::template Of<&CharacterWorldWidget::OnPosition>(this), true);
        _origin->InteractionProgress.AddListener(ProgressDelegate::template Of<&CharacterWorldWidget::OnProgress>(this), true);
        _origin->DebugText.AddListener(TextDelegate::template Of<&CharacterWorldWidget::OnDebugText>(this), true);
        _origin->OnDestroy.template Add<&CharacterWorldWidget::OnCharacterDestroyed>(this);
    }
    // Safe to repeat, since the first call clears _origin and later ones return at once. The
    // delegates are built anew from the same method and object to name the listeners to remove.
    virtual void Unsubscribe() {
        if (!_origin) return;
        _origin->Position.RemoveListener(PositionDelegate::template Of<&CharacterWorldWidget::OnPosition>(this));
        _origin->InteractionProgress.RemoveListener(ProgressDelegate::template Of<&CharacterWorldWidget::OnProgress>(this));
        _origin->DebugText.RemoveListener(TextDelegate::template Of<&CharacterWorldWidget::OnDebugText>(this));
        _origin->OnDestroy.template Remove<&CharacterWorldWidget::OnCharacterDestroyed>(this);
        _origin = nullptr;
    }

    virtual void CheckState() = 0;
    // Switches the marks as a group, so entering one state turns off the mark of the state before
    // it.
    virtual void SetState(CharacterWorldWidgetState state) {
        _state = state;
        SetActive(_interactionProgressObject, state == CharacterWorldWidgetState::Interacting);
        SetActive(_readyToUpgradeObj, state == CharacterWorldWidgetState::ReadyToUpgrade);
    }

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
        if (engine::GameObject* o = object.TryGet(); o && o->ActiveSelf() != active) o->SetActive(active);
    }
    // Progress is a float, so its end is matched within 0.00001: 0.999995 counts as finished,
    // 0.9999 does not.
    static bool IsAbout1(float value) { return std::abs(value - 1.0f) < 1e-5f; }

    TViewOrigin* _origin = nullptr;
    CharacterWorldWidgetState _state = CharacterWorldWidgetState::Empty;

private:
    using PositionDelegate = engine::Delegate<void(const glm::vec3&)>;
    using ProgressDelegate = engine::Delegate<void(const std::optional<float>&)>;
    using TextDelegate = engine::Delegate<void(const std::optional<std::string>&)>;

    void OnPosition(const glm::vec3& position) { _worldAnchor = position; }
    // With the widget Empty, a progress of 0.4 fills the image and CheckState is asked for a
    // state. Once that is Interacting, 0.6 only moves the fill. At 1.0 the second test asks again,
    // so that the widget can leave Interacting.
    void OnProgress(const std::optional<float>& progress) {
        if (!progress) return;
        if (auto* image = _interactionProgressImage.TryGet()) image->FillAmount = *progress;
        if (_state != CharacterWorldWidgetState::Interacting) CheckState();
        if (IsAbout1(*progress)) CheckState();
    }
    void OnDebugText(const std::optional<std::string>& text) {
        engine::Label* label = _debugText.TryGet();
        if (!label) return;
        // Missing and empty text are treated alike: the label's object is switched off and its
        // text cleared.
        const bool shown = text && !text->empty();
        if (label->Owner().ActiveSelf() != shown) label->Owner().SetActive(shown);
        label->SetText(shown ? *text : std::string());
    }
    /// The widget lives from its character's spawn to its destruction.
    void OnCharacterDestroyed() {
        // Unbinding comes first so that the widget is already free of this character when its pool
        // takes it back.
        Unsubscribe();
        ReturnToContainer();
    }
};

}  // namespace Tessarn
