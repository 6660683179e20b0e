#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

class AudioSceneSpawner;
class InteractableObjectView;

/// The parking's idling engines: the sound's object is on exactly while a listed parking bay is
/// taken, following the bays' views by itself.
class AudioParkingContoller : public engine::Component {
    ENGINE_CLASS(AudioParkingContoller, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AudioParkingContoller>& c);

    /// Shows or hides the sound's object after the bays' current state.
    void Evaluate();

    engine::Ref<AudioSceneSpawner> _audioSceneSpawner;
    std::vector<engine::Ref<InteractableObjectView>> _views;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOccupiedStateChanged(bool) { Evaluate(); }
    void Follow(InteractableObjectView& view, bool follow);
    static bool IsOccupied(const InteractableObjectView& view);
};

}  // namespace Tessarn
