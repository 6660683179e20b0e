/*
 * Lists recent analytics and attribution records as buttons and prints the one that is pressed.
 * When shown, the window reads both report files and creates a row for each record, giving its
 * button a copy of the event. A press sends that copy through the shared DataSelected signal, to
 * which AnalyticsInfoBar listens from Awake until OnDestroy, so buttons and bars hold no
 * references to each other. Hiding the window destroys the rows, and the next showing reads the
 * files anew.
 */
#include "game/analytics/debug/FBAnalyticsWindow.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/analytics/debug/AnalyticsRecords.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/framework/services/Get.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"

namespace Tessarn {

namespace {
constexpr const char* kRowTemplate = "UI/Debug/AnalyticsEventRow";
}  // namespace

void FBAnalyticsInfoButton::Describe(engine::ClassBuilder<FBAnalyticsInfoButton>& c) {
    c.Field<&FBAnalyticsInfoButton::_title>("_title")
        .Operation<&FBAnalyticsInfoButton::OnButtonPressed>("OnButtonPressed");
}

engine::Multicast<const AnalyticsEventData&>& FBAnalyticsInfoButton::DataSelected() {
    // Created on first use and kept until the program ends, so it outlives the buttons and bars
    // that use it.
    static engine::Multicast<const AnalyticsEventData&> selected;
    return selected;
}

void FBAnalyticsInfoButton::SetTitle(const std::string& text) {
    if (auto* title = _title.TryGet()) title->SetText(text);
}

void FBAnalyticsInfoButton::OnButtonPressed() { DataSelected().Invoke(EventData); }

void AnalyticsInfoBar::Describe(engine::ClassBuilder<AnalyticsInfoBar>& c) {
    c.Field<&AnalyticsInfoBar::_label>("_label").Field<&AnalyticsInfoBar::_fitter>("_fitter");
}

void AnalyticsInfoBar::Awake() {
    // A label wired in the layout wins; otherwise the one on the bar's own object is used.
    if (!_label) _label = Owner().GetComponent<engine::Label>();
    FBAnalyticsInfoButton::DataSelected().Add(engine::Bind<&AnalyticsInfoBar::PrintEventDataInfo>(this));
}

void AnalyticsInfoBar::OnDestroy() {
    // The signal outlives this component. Without the removal, a later press would call into a
    // destroyed bar.
    FBAnalyticsInfoButton::DataSelected().Remove(engine::Bind<&AnalyticsInfoBar::PrintEventDataInfo>(this));
}

std::string AnalyticsInfoBar::EventText(const AnalyticsEventData& eventData) {
    // The names are set in bold by markup: an event "Tutorial" with Step 3 gives "<b>Title:</b>
    // Tutorial" and "<b>Step:</b> 3", each ended by a line break. A missing value leaves only its
    // name.
    std::string text = "<b>Title:</b> " + eventData.Title + "\n";
    for (const auto& [name, value] : eventData.Data)
        text += "<b>" + name + ":</b> " + AnalyticsEventData::ValueText(value) + "\n";
    return text;
}

void AnalyticsInfoBar::PrintEventDataInfo(const AnalyticsEventData& eventData) {
    // The canvas lays out again whenever a text changes, so the fitter grows the scroll area to
    // the new text before the next frame is drawn.
    if (auto* label = _label.TryGet()) label->SetText(EventText(eventData));
}

void FBAnalyticsWindow::Describe(engine::ClassBuilder<FBAnalyticsWindow>& c) {
    c.Field<&FBAnalyticsWindow::_clearButton>("_clearButton").Field<&FBAnalyticsWindow::_list>("_list");
}

void FBAnalyticsWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Newest first within each file; analytics above attribution.
    std::vector<AnalyticsEventData> records;
    if (const auto* analytics = Get::Service<FirebaseService>(); analytics && analytics->File()) {
        auto lines = ReadAnalyticsRecords(*analytics->File(), {}, kAnalyticsRows);
        // The reverse iterators turn the order of LastLines around, so the last line of the file
        // becomes the first row. Each file is reversed on its own and the two are not merged by
        // time.
        records.insert(records.end(), lines.rbegin(), lines.rend());
    }
    if (const auto* attribution = Get::Service<AdjustEventService>(); attribution && attribution->File()) {
        auto lines = ReadAnalyticsRecords(*attribution->File(), "Attribution", kAttributionRows);
        records.insert(records.end(), lines.rbegin(), lines.rend());
    }
    for (const auto& record : records) AddRow(record);
}

void FBAnalyticsWindow::AddRow(const AnalyticsEventData& record) {
    auto* list = _list.TryGet();
    if (!list || !engine::Application::Exists()) return;
    auto& templates = engine::InstallTemplates(engine::Application::Current());
    // The row is created under the list object and in its scene. When no row can be made the
    // record is skipped, and OnShow goes on with the next.
    engine::GameObject* row = templates.Instantiate(kRowTemplate, list->GetScene(), list);
    if (!row) return;
    auto* button = row->GetComponent<FBAnalyticsInfoButton>();
    if (!button) {
        engine::Log::Error("[Analytics] {}: the row has no FBAnalyticsInfoButton", kRowTemplate);
        // A row without the button component could not be tracked in _buttons, so OnHide would not
        // remove it; it is destroyed at once.
        row->Destroy();
        return;
    }
    button->EventData = record;
    button->SetTitle(record.Title);
    AddButton(*button);
}

void FBAnalyticsWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_clearButton.TryGet(), engine::Bind<&FBAnalyticsWindow::ClearButtonPressed>(this));
}

void FBAnalyticsWindow::OnHide() {
    // Destroys the whole row object, not just the button component. TryGet skips rows that are
    // already gone, and clearing the list keeps ButtonCount from counting old rows at the next
    // showing.
    for (auto& button : _buttons)
        if (auto* alive = button.TryGet()) alive->Owner().Destroy();
    _buttons.clear();
    AbstractPopupBase::OnHide();
}

void RegisterAnalyticsDebugClasses(engine::ClassRegistry& classes) {
    classes.Add<FBAnalyticsInfoButton>();
    classes.Add<AnalyticsInfoBar>();
    classes.Add<FBAnalyticsWindow>();
}

}  // namespace Tessarn
