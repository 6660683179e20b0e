/*
 * Fades a graphic's tint between the normal and selected colours as Select and Deselect are
 * called. One tween handle is shared by both directions, so a new fade replaces the one in
 * progress.
 */
#include "game/presentation/widgets/PointerDownFeedback.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Tessarn {

void ColorBlock::Describe(engine::ClassBuilder<ColorBlock>& c) {
    c.Field<&ColorBlock::NormalColor>("NormalColor")
        .Field<&ColorBlock::SelectedColor>("SelectedColor")
        .Field<&ColorBlock::FadeDuration>("FadeDuration");
}

void PointerDownFeedback::Describe(engine::ClassBuilder<PointerDownFeedback>& c) {
    c.Field<&PointerDownFeedback::_targetGraphic>("_targetGraphic")
        .Field<&PointerDownFeedback::_colors>("_colors")
        .Operation<&PointerDownFeedback::Select>("Select")
        .Operation<&PointerDownFeedback::Deselect>("Deselect");
}

void PointerDownFeedback::Awake() {
    // A graphic assigned beforehand wins over the one on the same object.
    if (!_targetGraphic) _targetGraphic = Owner().GetComponent<engine::Graphic>();
}

void PointerDownFeedback::OnEnable() {
    // Disabling can stop a fade halfway and leaves the tint there, so enabling starts again from
    // the normal colour.
    _fade.Kill();
    if (auto* graphic = _targetGraphic.TryGet()) graphic->Tint = _colors.NormalColor;
}

void PointerDownFeedback::OnDisable() { _fade.Kill(); }

void PointerDownFeedback::Select() { FadeTo(_colors.SelectedColor); }
void PointerDownFeedback::Deselect() { FadeTo(_colors.NormalColor); }

void PointerDownFeedback::FadeTo(const engine::Color& colour) {
    auto* graphic = _targetGraphic.TryGet();
    if (!graphic) return;
    // Two live fades would both write the tint. The new one reads the current tint, so a release
    // in mid-fade turns back without a jump.
    _fade.Kill();
    engine::Ref<engine::Graphic> ref(graphic);
    _fade = engine::Tweens::To<engine::Color>([ref] { return ref->Tint; }, [ref](const engine::Color& c) { ref->Tint = c; },
                                              colour, _colors.FadeDuration)
                .SetEase(engine::Ease::Linear)
                .SetUnscaled()
                .SetTarget(*graphic);
}

}  // namespace Tessarn
