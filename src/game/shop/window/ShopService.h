#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventOpenShop;

/// Opens the shop when any screen asks for it, and reports the opening.
class ShopService : public Service {
public:
    void Init() override;

private:
    void OnOpenShop(const EventOpenShop& e);
};

}  // namespace Tessarn
