/*
 * Registers the canvas with the application's UiSystem while it is enabled and removes it on
 * disable, doing nothing more when there is no application or UiSystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Describe(ClassBuilder<Canvas>& c) { c.Field<&Canvas::SortOrder>("sortOrder").Field<&Canvas::OverrideSorting>("overrideSorting"); }

void Canvas::OnEnable() {
    if (!Application::Exists()) return;
    if (auto* ui = Application::Current().Find<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    // Reset ahead of the early return, so it happens without an application too.
    _signature = 0;
    if (!Application::Exists()) return;
    if (auto* ui = Application::Current().Find<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
