#pragma once
#include "engine/core/Color.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// One entry of a price button's state: while the price is in `CurrencyType`, `Text` takes
/// `DefaultColor`, so a gem price can read in another colour than a coin price.
struct UICurrencyTextColor {
    Tessarn::CurrencyType CurrencyType = CurrencyType::Soft;
    engine::Ref<engine::Label> Text;
    engine::Color DefaultColor;

    /// Colours the text when the price is in this entry's currency; true when it did.
    bool Apply(Tessarn::CurrencyType priceCurrency) const;

    static void Describe(engine::ClassBuilder<UICurrencyTextColor>& c) {
        c.Field<&UICurrencyTextColor::CurrencyType>("CurrencyType")
            .Field<&UICurrencyTextColor::Text>("Text")
            .Field<&UICurrencyTextColor::DefaultColor>("DefaultColor");
    }
};

}  // namespace Tessarn
