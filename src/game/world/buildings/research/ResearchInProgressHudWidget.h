#pragma once
#include "game/world/buildings/construction/InProgressHudWidget.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace Tessarn {

/// A HUD item of one running research; a click opens its in-progress window.
class ResearchInProgressHudWidget : public InProgressHudWidget {
    ENGINE_CLASS(ResearchInProgressHudWidget, InProgressHudWidget)
public:
    static void Describe(engine::ClassBuilder<ResearchInProgressHudWidget>&) {}

    void Init(const ResearchWindowArgs& args);
    const ResearchWindowArgs& Args() const { return _args; }

protected:
    void ShowWindow() override;
    void ForgetArgs() override { _args = {}; }

private:
    ResearchWindowArgs _args;
};

}  // namespace Tessarn
