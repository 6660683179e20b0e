/*
 * Shows a live number in the world while the component is enabled. OnEnable borrows a text widget
 * from a pool, lets the virtual Place position it and subscribes Show to the variable that the
 * virtual Count returns; OnDisable undoes these steps in reverse order. The subclasses choose the
 * variable, and the parking one also moves the widget under another parent.
 */
#include "game/world/locations/LocationFreePlacesDisplayer.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/services/Get.h"
#include "game/presentation/hud/InfoLineWidget.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

void LocationFreePlacesDisplayer::Describe(engine::ClassBuilder<LocationFreePlacesDisplayer>& c) {
    c.Field<&LocationFreePlacesDisplayer::NegativeColor>("NegativeColor")
        .Field<&LocationFreePlacesDisplayer::PositiveColor>("PositiveColor");
}

LocationFreePlacesDisplayer::LocationFreePlacesDisplayer() = default;
LocationFreePlacesDisplayer::~LocationFreePlacesDisplayer() = default;

InfoLineWidget* LocationFreePlacesDisplayer::Widget() const { return _widget.TryGet(); }

void LocationFreePlacesDisplayer::Show(std::int32_t count) {
    InfoLineWidget* widget = _widget.TryGet();
    if (!widget) return;
    widget->SetText(std::to_string(count));
    // Zero takes the negative colour too: 0 gives NegativeColor, 1 gives PositiveColor.
    widget->SetTextColor(count <= 0 ? NegativeColor : PositiveColor);
}

bool LocationFreePlacesDisplayer::Place(InfoLineWidget& widget) {
    engine::Transform& self = Owner().GetTransform();
    widget.Transform().SetPosition(self.Position());
    widget.Transform().SetRotation(self.Rotation());
    return true;
}

void LocationFreePlacesDisplayer::OnEnable() {
    // Made on the first enable and kept through OnDisable, so later enables draw from the same
    // pool.
    if (!_pool) _pool = std::make_unique<ViewPool<InfoLineWidget>>(nullptr, TemplatePath::WorldUI_FreePlacesWidget);
    _widget = engine::Ref<InfoLineWidget>(_pool->GetView(true));
    InfoLineWidget* widget = _widget.TryGet();
    if (!widget) return;
    // The result is remembered so that OnDisable removes the listener only if it was added here.
    _listening = Place(*widget);
    if (_listening) Count().AddListener(engine::Bind<&LocationFreePlacesDisplayer::Show>(this), true);
}

void LocationFreePlacesDisplayer::OnDisable() {
    // The listener goes before the widget does, so a later count change cannot write into a widget
    // already given back.
    if (_listening) Count().RemoveListener(engine::Bind<&LocationFreePlacesDisplayer::Show>(this));
    _listening = false;
    if (InfoLineWidget* widget = _widget.TryGet(); widget && _pool) _pool->ReleaseView(*widget);
    _widget = {};
}

EventVariable<std::int32_t>& LocationFreeLivingPlacesDisplayer::Count() { return Get::ViewVars().FreeLivingPlaces; }

EventVariable<std::int32_t>& LocationFreeParkingPlacesDisplayer::Count() { return Get::ViewVars().FreeParkingPlaces; }

bool LocationFreeParkingPlacesDisplayer::Place(InfoLineWidget& widget) {
    LocationFreePlacesDisplayer::Place(widget);
    auto* popups = PopupSystem::PopupManager::Instance();
    engine::RectTransform* canvas = popups ? popups->WorldCanvas.TryGet() : nullptr;
    // Without a canvas the widget keeps the pose the base class gave it, and false keeps OnEnable
    // from subscribing.
    if (!canvas) return false;
    widget.SetParent(&canvas->Owner().GetTransform());
    widget.Transform().SetLocalScale({1, 1, 1});
    return true;
}

}  // namespace Tessarn
