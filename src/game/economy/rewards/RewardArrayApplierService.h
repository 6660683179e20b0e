#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class RewardDataEntity;

/// The one place where reward entries become effects: each entry goes to the owner of its kind,
/// then the progress is written at once.
class RewardArrayApplierService : public Service {
public:
    /// Currency entries are paid into the wallet; the other kinds are not applied yet.
    void ApplyReward(const std::vector<engine::Shared<RewardDataEntity>>& data);
};

}  // namespace Tessarn
