#pragma once
#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/values/ObservableDisposable.h"
#include "game/progress/ProgressEnums.h"
#include "game/presentation/badges/UINotificationType.h"

namespace Tessarn {

class GameStatisticService;
class RegularLocationItemViewOrigin;
struct EventLocationPurchased;

/// The older notification dots: named flags in the shared view state that their owners set and
/// the dots follow. It sets the next-location flag itself, from the states of the location list.
class UINotificationService_old : public Service {
public:
    ~UINotificationService_old() override;
    void Init() override;

    /// Stores the flag when a dot has registered its type and the value differs; others are dropped.
    static void SetNotificationStatus(UINotificationType type, bool value);
    void SetUINotificationViewedState(UINotificationType type, bool value);
    bool GetViewedState(UINotificationType type) const;

    /// Stays empty: every location reads false.
    tsl::ordered_map<std::string, bool> LandmarkLocationNotification;

private:
    using LocationList = engine::Shared<std::vector<engine::Shared<RegularLocationItemViewOrigin>>>;

    void Evaluate();
    void OnLocationsChanged(const LocationList& locations);
    void OnLocationStateChanged(LocationState) { Evaluate(); }
    void OnLocationPurchased(const EventLocationPurchased&) { Evaluate(); }

    GameStatisticService* _gameStatisticService = nullptr;
    /// The listeners on each listed location's state, renewed whenever the list changes.
    Disposables _locationStateSubs;
};

}  // namespace Tessarn
