#pragma once
#include "game/presentation/views/AbstractBaseView.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace Tessarn {

/// A HUD item of one running research: its icon, the live time left, and a click that opens the
/// research-in-progress window.
class ResearchInProgressHudWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ResearchInProgressHudWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ResearchInProgressHudWidget>&) {}
    void Init(const ResearchWindowArgs& args) { _args = args; }  // UNBUILT: shows the timer once researches run

private:
    ResearchWindowArgs _args;
};

}  // namespace Tessarn
