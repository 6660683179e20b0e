#pragma once
#include "game/world/buildings/construction/InProgressHudWidget.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"

namespace Tessarn {

/// A HUD item of one running construction; a click opens its in-progress window.
class ConstructInProgressHudWidget : public InProgressHudWidget {
    ENGINE_CLASS(ConstructInProgressHudWidget, InProgressHudWidget)
public:
    static void Describe(engine::ClassBuilder<ConstructInProgressHudWidget>&) {}

    void Init(const ConstructionWindowArgs& args);
    const ConstructionWindowArgs& Args() const { return _args; }

protected:
    void ShowWindow() override;
    void ForgetArgs() override { _args = {}; }

private:
    ConstructionWindowArgs _args;
};

}  // namespace Tessarn
