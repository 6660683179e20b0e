#pragma once
#include <string>

#include "engine/ui/Label.h"
#include "game/presentation/debug/DebugBar.h"

namespace Tessarn {

/// The tutorial's developer bar: a panel of notes that the developer menu's tutorial button shows
/// and hides.
class DebugTutorialWidget : public DebugBar<DebugTutorialWidget> {
    ENGINE_CLASS(DebugTutorialWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugTutorialWidget>& c) {
        c.Field<&DebugTutorialWidget::Content>("Content")
            .Field<&DebugTutorialWidget::Text>("Text")
            .Operation<&DebugTutorialWidget::SwitchState>("SwitchState");
    }

    engine::Ref<engine::Label> Text;

    /// Appends a line to the notes.
    void AddTutorialDebug(const std::string& message) {
        if (auto* label = Text.TryGet()) label->SetText(label->Text.empty() ? message : label->Text + "\n" + message);
    }
};

}  // namespace Tessarn
