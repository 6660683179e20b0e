#pragma once
#include "game/presentation/views/AbstractBaseView.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"

namespace Tessarn {

/// A HUD item of one running construction: its icon, the live time left, and a click that opens
/// the construction-in-progress window.
class ConstructInProgressHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ConstructInProgressHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ConstructInProgressHudWidget>&) {}
    void Init(const ConstructionWindowArgs& args) { _args = args; }  // UNBUILT: shows the timer once constructions run

private:
    ConstructionWindowArgs _args;
};

}  // namespace Tessarn
