#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class TutorialElement;

/// How a tutorial pointer shows over its element.
struct TutorialPointerData {
    engine::Ref<TutorialElement> TutorElement;
    bool PointerFlippedHoriz = false;
    bool PointerFlippedVert = false;
    bool ShowTapCircle = true;
};

/// The animated pointer of the tutorial windows: it stands over its element and follows it.
class TutorialPointerWidget : public engine::Component {
    ENGINE_CLASS(TutorialPointerWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TutorialPointerWidget>& c);
    TutorialPointerWidget() { WantsUpdates(engine::kUpdate); }

    void Init(const TutorialPointerData& data);
    void Deinit() { _tutorialElement.Reset(); }
    TutorialElement* Element() const { return _tutorialElement.TryGet(); }
    void Update(float deltaTime) override;

    engine::Ref<engine::GameObject> _pointerRoot;
    engine::Ref<engine::GameObject> _tapCircleObject;

private:
    void FollowElement();
    engine::Ref<TutorialElement> _tutorialElement;
};

/// Moves `mover` so that it stands over `target`: for interface elements their drawn boxes share a
/// centre (the mover's own offset is what moves), for world objects their positions match.
void MoveOnto(engine::GameObject& mover, const engine::GameObject& target);

/// Sizes the ring of `pointer` to frame `target` and stands its hand off the target's edge; a world
/// target keeps the template's look.
void FitPointerAround(engine::GameObject& pointer, engine::GameObject* tapCircle, const engine::GameObject& target);

/// Points `pointer` at `target` (when there is one), mirrors it by the flips and shows or hides the circle.
void PlacePointer(engine::GameObject* pointer, engine::GameObject* tapCircle, const engine::GameObject* target,
                  bool flipX, bool flipY, bool showTapCircle);

}  // namespace Tessarn
