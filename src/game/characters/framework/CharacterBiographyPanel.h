#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// One line of a character's biography.
class CharacterBioEntryWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(CharacterBioEntryWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<CharacterBioEntryWidget>& c);
    void SetText(const std::string& text);
    std::string Text() const;

private:
    engine::Ref<engine::Label> _entryText;
};

/// The list of biography lines of the pet, check-in and check-out windows. The line template is
/// chosen on the first fill and kept, so a panel keeps one look whichever window fills it later.
class CharacterBiographyPanel : public engine::Component {
    ENGINE_CLASS(CharacterBiographyPanel, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CharacterBiographyPanel>& c);

    /// Shows `entries` in order, one line each, replacing the lines shown before.
    void FillBiography(const std::vector<std::string>& entries, bool isPetCheckInWindow);
    /// The lines now shown, in order.
    std::vector<CharacterBioEntryWidget*> Lines() const;
    /// The template the lines are made from; empty before the first fill.
    std::string LineTemplate() const;

private:
    engine::Ref<engine::GameObject> _entriesHolder;
    std::unique_ptr<ViewPool<CharacterBioEntryWidget>> _pool;
};

}  // namespace Tessarn
