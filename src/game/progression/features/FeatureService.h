#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/framework/services/Service.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

struct EventProgressLoaded;

ENGINE_ENUM(FeatureType, std::int32_t, Default = 0, LandmarkChest = 1, Pinata = 2, Pets = 3, ExtraCoins = 4,
            EpicService = 5, IncomeBoost = 7, Egg = 8, EpicSpender = 9)
ENGINE_ENUM(FeatureStatusType, std::int32_t, Locked = 0, Unlocked = 1, LockedByProgress = 2, OnMaintenance = 3)

/// One line of the feature switch file.
struct FeatureStatusItem {
    FeatureType Type = FeatureType::Default;
    FeatureStatusType Status = FeatureStatusType::Locked;
    static void Describe(engine::ClassBuilder<FeatureStatusItem>& c) {
        c.Field<&FeatureStatusItem::Type>("Type").Field<&FeatureStatusItem::Status>("Status");
    }
};

/// The feature switch file shipped with the game.
struct FeatureStatus {
    std::vector<FeatureStatusItem> Items;
    static void Describe(engine::ClassBuilder<FeatureStatus>& c) { c.Field<&FeatureStatus::Items>("Items"); }
};

/// Features switched on or off per build by "FeatureStatus.json" in the assets folder. A feature
/// locked by progress is enabled only once the game raises its progress flag.
class FeatureService : public Service {
public:
    static constexpr const char* kFileName = "FeatureStatus.json";

    void Init() override;

    bool IsFeatureEnable(FeatureType featureType) const;
    /// Calls `listener` with the feature's status now and on every change, also when its progress
    /// flag changes. A feature nobody named yet starts locked by progress.
    void SubscribeOnFeature(FeatureType featureType, engine::Delegate<void(FeatureStatusType)> listener);
    void SetFeatureStatusByProgress(FeatureType featureType, FeatureStatusType status);
    /// Reads the file again from the assets folder (or `assetsRoot`).
    void Load(const std::string& assetsRoot = {});

private:
    using Status = EventVariable<FeatureStatusType>;
    using Flag = EventVariable<bool>;

    Status& StatusOf(FeatureType featureType, FeatureStatusType initial);
    Flag& FlagOf(FeatureType featureType);
    void OnProgressLoaded(const EventProgressLoaded& e);

    std::map<FeatureType, std::unique_ptr<Status>> _featureStatus;
    std::map<FeatureType, std::unique_ptr<Flag>> _progressStatus;
    /// The listeners of each status, told again whenever its progress flag changes.
    std::map<FeatureType, std::vector<engine::Delegate<void(FeatureStatusType)>>> _listeners;
    std::string _fileName;
};

}  // namespace Tessarn
