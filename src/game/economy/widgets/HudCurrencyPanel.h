#pragma once
#include <tsl/ordered_map.h>

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/widgets/HudCurrencyWidgetType.h"
#include "game/framework/collections/SerializableDictionary.h"
#include "game/presentation/views/AbstractBaseView.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// The counters of the panel by type, filled on the template.
class HudCurrencyWidgetDictionary : public SerializableDictionary<HudCurrencyWidgetType, engine::Ref<engine::GameObject>> {};

/// Decides which currency counters show while windows ask for some of them: each window votes for
/// the counters it wants when it shows and votes them back when it hides; a counter shows while
/// its count is 0 or more.
class HudCurrencyPanel : public AbstractBaseViewUI {
    ENGINE_CLASS(HudCurrencyPanel, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<HudCurrencyPanel>& c);

    /// One vote: the listed counters gain one, every other counter loses one.
    void ShowWidgets(const std::vector<HudCurrencyWidgetType>& types);
    /// The vote count of a counter; none before the first vote.
    std::optional<int> Votes(HudCurrencyWidgetType type) const;

    HudCurrencyWidgetDictionary Widgets;

private:
    void TakeFirstCount();

    tsl::ordered_map<HudCurrencyWidgetType, int> _activators;
};

}  // namespace Tessarn
