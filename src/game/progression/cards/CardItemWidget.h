#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace Tessarn {

class VolunteerCardViewOrigin;

/// A volunteer card's face: its portrait, level and shard progress, and a glow when it can be upgraded.
class CardItemWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CardItemWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CardItemWidget>&) {}

    /// Shows the card and follows it from now on.
    void SetOrigin(const engine::Shared<VolunteerCardViewOrigin>& origin) { _origin = origin; }  // UNBUILT
    /// The shard bar at `fill` with `text` over it; none keeps the card's own figures.
    void UpdateProgress(float fill, std::optional<std::string> text = std::nullopt) {  // UNBUILT
        _fill = fill;
        _text = std::move(text);
    }
    void SetBlinkVFX(bool on) { _blink = on; }  // UNBUILT

    const engine::Shared<VolunteerCardViewOrigin>& Origin() const { return _origin; }
    float Fill() const { return _fill; }
    const std::optional<std::string>& ProgressText() const { return _text; }

private:
    engine::Shared<VolunteerCardViewOrigin> _origin;
    float _fill = 0;
    std::optional<std::string> _text;
    bool _blink = false;
};

}  // namespace Tessarn
