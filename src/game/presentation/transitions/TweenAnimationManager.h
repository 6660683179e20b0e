#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class TweenAnimation;
}

namespace Tessarn {

/// One element of a burst: it plays its authored tween animation when started and returns its
/// parts to their places when turned off.
class TweenAnimationObject : public engine::Component {
    ENGINE_CLASS(TweenAnimationObject, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TweenAnimationObject>& c);
    /// The animation on its own object when left out.
    engine::Ref<engine::TweenAnimation> Animation;
    void Play();

protected:
    void OnDisable() override;
};

/// Releases bursts of copies of an animated element (a shower of icons) each time it is enabled,
/// reusing the copies of earlier runs.
class TweenAnimationManager : public engine::Component {
    ENGINE_CLASS(TweenAnimationManager, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TweenAnimationManager>& c);

    /// Where the copies go; the template's own object stands at list position 0 and is never handed out.
    engine::Ref<TweenAnimationObject> _tweenUiElement;
    /// The template file the copies are made from.
    std::string _tweenUiElementTemplate;
    int _countShot = 1;
    float _delayPerShot = 0;
    int _countPerShot = 1;

    const std::vector<engine::Ref<TweenAnimationObject>>& SpawnedItems() const { return _spawnedItems; }

protected:
    void OnEnable() override;

private:
    engine::Routine Run();
    TweenAnimationObject* Fetch(std::size_t number);
    std::vector<engine::Ref<TweenAnimationObject>> _spawnedItems;
};

}  // namespace Tessarn
