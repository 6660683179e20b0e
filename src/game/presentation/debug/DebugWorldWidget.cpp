/*
 * Keeps developer labels in a view pool and hands them out on request. A spawned label receives
 * one function for its place and one for its text, and calls them on its updates until it is
 * switched off. Spawning needs the pool that Awake makes.
 */
#include "engine/scene/GameObject.h"
#include "game/presentation/debug/DebugWorldWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/presentation/views/TemplatePath.h"

namespace Tessarn {

void DebugWorldWidget::Describe(engine::ClassBuilder<DebugWorldWidget>& c) {
    c.Field<&DebugWorldWidget::Text>("Text");
}

// Replaces both functions, so an empty one also drops what was set before. They run on later
// updates, so whatever they refer to must live until the switch-off or the next Set.
void DebugWorldWidget::Set(std::function<glm::vec3()> position, std::function<std::string()> text) {
    _position = std::move(position);
    _text = std::move(text);
}

void DebugWorldWidget::Update(float) {
    if (_position) SetPosition(_position());
    if (_text)
        if (auto* label = Text.TryGet()) label->SetText(_text());
}

void DebugWorldWidget::SwitchOff() {
    AbstractBaseView::SwitchOff();
    // The functions may reach what they describe; a pooled widget holds on to nothing.
    _position = {};
    _text = {};
}

void DebugWorldWidgetsContainer::Describe(engine::ClassBuilder<DebugWorldWidgetsContainer>& c) {
    c.Field<&DebugWorldWidgetsContainer::Root>("Root");
}

void DebugWorldWidgetsContainer::Awake() {
    auto* root = Root.TryGet();
    _pool = std::make_unique<ViewPool<DebugWorldWidget>>(root ? &root->GetTransform() : nullptr,
                                                          TemplatePath::WorldUI_DebugWorldWidget);
}

DebugWorldWidget* DebugWorldWidgetsContainer::Spawn(std::function<glm::vec3()> position,
                                                     std::function<std::string()> text) {
    // Without a pool the result is null, as it is when the pool gives no view, so callers must
    // check it.
    if (!_pool) return nullptr;
    DebugWorldWidget* widget = _pool->GetView(true);
    if (widget) widget->Set(std::move(position), std::move(text));
    return widget;
}

void DebugWorldWidgetsContainer::Despawn(DebugWorldWidget& widget) {
    if (_pool) _pool->ReleaseView(widget);
}

}  // namespace Tessarn
