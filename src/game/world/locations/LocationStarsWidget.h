#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/framework/events/EventBus.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tessarn {

struct EventLocationLoaded;
struct EventUpdateViewStars;

/// The HUD's star strip of the current location. Its button asks for the cheapest upgrade the
/// player can buy; the strip shows only in a regular location.
class LocationStarsWidget : public engine::Component {
    ENGINE_CLASS(LocationStarsWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationStarsWidget>& c);

    /// Fills the progress image and lights the first `litStars` stars.
    void Draw();
    std::int32_t LitStars() const { return _litStars; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLocationLoaded(const EventLocationLoaded& e);
    void OnUpdateStars(const EventUpdateViewStars&) { DrawStars(); }
    void OnProgress(float progress);
    void OnClick();
    void DrawStars();
    void ShowRootFor(bool regular);

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Image> _progressImage;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _debugText;
    std::int32_t _litStars = 0;
    SubscriptionToken _loadedToken;
    SubscriptionToken _starsToken;
};

}  // namespace Tessarn
