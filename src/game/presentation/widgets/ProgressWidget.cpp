/*
 * Shows a fill fraction on an image, a slider and a label at once. Both public setters choose a
 * fill, a colour and a text and hand them to Show. Each of the three controls is optional and is
 * skipped when its reference gives null.
 */
#include "game/presentation/widgets/ProgressWidget.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/progression/quests/Progress.h"

namespace Tessarn {

void ProgressWidget::Describe(engine::ClassBuilder<ProgressWidget>& c) {
    c.Field<&ProgressWidget::_progressFill>("_progressFill")
        .Field<&ProgressWidget::_progressSlider>("_progressSlider")
        .Field<&ProgressWidget::_progressText>("_progressText")
        .Field<&ProgressWidget::_incompleteTaskTextColor>("_incompleteTaskTextColor")
        .Field<&ProgressWidget::_completeTaskTextColor>("_completeTaskTextColor");
}

void ProgressWidget::SetProgress(const Progress& progress) {
    const float fill = progress.GetFillPercent();
    // The tolerance absorbs float rounding: a fill of 0.99995 counts as complete, one of 0.999
    // does not.
    const bool complete = std::abs(fill - CompeteProgressAmount) < 1e-4f;
    Show(fill, complete ? _completeTaskTextColor : _incompleteTaskTextColor, progress.GetMessage());
}

void ProgressWidget::SetComplete() { Show(CompeteProgressAmount, _completeTaskTextColor, CompleteCaption); }

void ProgressWidget::Show(float fill, const engine::Color& colour, std::string text) {
    if (auto* image = _progressFill.TryGet()) image->FillAmount = fill;
    if (auto* slider = _progressSlider.TryGet()) slider->SetValue(fill);
    if (auto* label = _progressText.TryGet()) {
        label->Tint = colour;
        label->SetText(std::move(text));
    }
}

}  // namespace Tessarn
