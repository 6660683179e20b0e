/*
 * Tints a price label when the price is in the entry's own currency.
 */
#include "game/economy/widgets/UICurrencyTextColor.h"

#include "engine/ui/Label.h"

namespace Tessarn {

bool UICurrencyTextColor::Apply(Tessarn::CurrencyType priceCurrency) const {
    auto* label = Text.TryGet();
    // On a mismatch the label keeps its present tint.
    if (priceCurrency != CurrencyType || !label) return false;
    label->Tint = DefaultColor;
    return true;
}

}  // namespace Tessarn
