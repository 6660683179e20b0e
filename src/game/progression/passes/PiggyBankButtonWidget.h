#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// The HUD's piggy-bank button: shows the bank's fill and opens its window.
class PiggyBankButtonWidget : public engine::Component {
    ENGINE_CLASS(PiggyBankButtonWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PiggyBankButtonWidget>&) {}
    // UNBUILT: follows the piggy bank once it exists
};

}  // namespace Tessarn
