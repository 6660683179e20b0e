#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// A control that takes presses: it can be made non-interactable by its own flag or by a
/// CanvasGroup above it, and then draws its graphics faded and ignores presses (still covering
/// what lies behind it).
class Selectable : public Component, public PointerHandler {
    ENGINE_CLASS(Selectable, Component)
public:
    static void Describe(ClassBuilder<Selectable>& c) { c.Field<&Selectable::Interactable>("interactable"); }
    Selectable() { WantsUpdates(kUpdate); }

    bool Interactable = true;
    bool IsInteractable() const;
    void Update(float) override;
};

}  // namespace engine
