/*
 * Keeps a running vote count for each counter and sets its visibility from the sign. The counts
 * are set up from what is visible at the first vote, after which every call moves all of them by
 * one. A window undoes its vote by listing exactly the counters it left out before.
 */
#include "game/economy/widgets/HudCurrencyPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Tessarn {

void HudCurrencyPanel::Describe(engine::ClassBuilder<HudCurrencyPanel>& c) { c.Field<&HudCurrencyPanel::Widgets>("Widgets"); }

void HudCurrencyPanel::ShowWidgets(const std::vector<HudCurrencyWidgetType>& types) {
    // Done at the first vote rather than earlier, because the starting counts depend on which
    // counters are visible at that time.
    if (_activators.empty()) TakeFirstCount();
    for (auto it = _activators.begin(); it != _activators.end(); ++it) {
        const bool wanted = std::find(types.begin(), types.end(), it->first) != types.end();
        // With two visible counters at 0, a vote for the first gives 1 and -1 and hides the
        // second; the opposite vote brings both back to 0. The value() call is needed because this
        // map's iterators give only const access through second.
        it.value() += wanted ? 1 : -1;
    }
    for (const auto& [type, widget] : Widgets) {
        auto* counter = widget.TryGet();
        auto votes = _activators.find(type);
        if (counter && votes != _activators.end()) counter->SetActive(votes->second >= 0);
    }
}

void HudCurrencyPanel::TakeFirstCount() {
    // A counter the template leaves hidden starts one vote short, so it shows only when asked for.
    for (const auto& [type, widget] : Widgets) {
        const auto* counter = widget.TryGet();
        // A missing object also starts at -1. A hidden counter reaches 0 with one vote in its
        // favour and shows.
        _activators[type] = counter && counter->ActiveInHierarchy() ? 0 : -1;
    }
}

// Lets a caller tell a count of 0 from no count at all.
std::optional<int> HudCurrencyPanel::Votes(HudCurrencyWidgetType type) const {
    auto found = _activators.find(type);
    if (found == _activators.end()) return std::nullopt;
    return found->second;
}

}  // namespace Tessarn
