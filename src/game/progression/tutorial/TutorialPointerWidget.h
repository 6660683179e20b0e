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

/// Points `pointer` at `target`: places it there, mirrors it by the flips and shows or hides the circle.
void PlacePointer(engine::GameObject* pointer, engine::GameObject* tapCircle, const glm::vec3& target, bool flipX,
                  bool flipY, bool showTapCircle);

}  // namespace Tessarn
