#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventRequestShowTooltip;

/// Opens the tooltip window next to the widget that asks.
class TooltipService : public Service {
public:
    void Init() override;

private:
    void OnShowTooltip(const EventRequestShowTooltip& request);
};

}  // namespace Tessarn
