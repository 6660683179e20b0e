/*
 * Copies the vault's fill from the shared view variables to an image, listening only while the
 * component is enabled.
 */
#include "game/presentation/screen/SafeFillWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void SafeFillWidget::Describe(engine::ClassBuilder<SafeFillWidget>& c) { c.Field<&SafeFillWidget::_fillImage>("_fillImage"); }

void SafeFillWidget::OnEnable() {
    Get::ViewVars().CurrentSafeFill.AddListener(engine::Bind<&SafeFillWidget::Show>(this), true);
}

void SafeFillWidget::OnDisable() {
    // Must name the same bound method as OnEnable for the listener to be found.
    if (engine::Application::Exists()) Get::ViewVars().CurrentSafeFill.RemoveListener(engine::Bind<&SafeFillWidget::Show>(this));
}

void SafeFillWidget::Show(float fill) {
    // A vault of no capacity gives no finite fill: it shows empty.
    if (auto* image = _fillImage.TryGet()) image->FillAmount = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
}

}  // namespace Tessarn
