/*
 * Copies the free energy of the view variables into a label and turns a tap into an event on the
 * view bus. Both listeners live only while the widget is enabled: OnEnable adds them and OnDisable
 * takes the same two off. No energy value is kept here, so the label holds whatever the last
 * listener call wrote.
 */
#include "game/world/buildings/widgets/EnergyWidget.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/world/buildings/BuildingEvents.h"

namespace Tessarn {

void EnergyWidget::Describe(engine::ClassBuilder<EnergyWidget>& c) {
    c.Field<&EnergyWidget::_text>("_text")
        .Field<&EnergyWidget::_clickButton>("_clickButton")
        .Field<&EnergyWidget::_hintClickElement>("_hintClickElement");
}

void EnergyWidget::Awake() {
    // Energy hints point at the anchor registered under its type's name.
    if (auto* hint = _hintClickElement.TryGet()) hint->Register();
}

void EnergyWidget::OnEnable() {
    // Called at once, so a change made while the widget was hidden shows when it comes back.
    Get::ViewVars().FreeEnergyLeft.AddListener(engine::Bind<&EnergyWidget::OnFreeEnergyChanged>(this), true);
    if (auto* button = _clickButton.TryGet()) button->OnClick.Add(engine::Bind<&EnergyWidget::OnClick>(this));
}

void EnergyWidget::OnDisable() {
    // OnDisable can also run while the application is going away; the view variables are then not
    // touched and nothing is removed.
    if (!engine::Application::Exists()) return;
    // The binding names the same method and object as in OnEnable, which is what pairs the two
    // calls.
    Get::ViewVars().FreeEnergyLeft.RemoveListener(engine::Bind<&EnergyWidget::OnFreeEnergyChanged>(this));
    if (auto* button = _clickButton.TryGet()) button->OnClick.Remove(engine::Bind<&EnergyWidget::OnClick>(this));
}

void EnergyWidget::OnFreeEnergyChanged(std::int32_t freeEnergy) {
    if (auto* label = _text.TryGet()) label->SetText(fmt::format("{}", freeEnergy));
}

void EnergyWidget::OnClick() { ViewEventBus::Publish(EventRequestShowEnergyBuilding{}); }

}  // namespace Tessarn
