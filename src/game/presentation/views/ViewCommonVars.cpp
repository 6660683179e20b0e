/*
 * Creates the shared interface state on first request and fills its containers. Get::ViewVars and
 * Current lead to the same record, which the application holds. The two keyed accessors add their
 * entries on demand, so a reader may ask before a writer has set anything.
 */
#include "game/presentation/views/ViewCommonVars.h"

#include "engine/core/Application.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

namespace {
template <class T>
engine::Shared<std::vector<T>> EmptyList() {
    // A new vector per call, so two lists of the same element type, such as the two manager offer
    // lists, never share contents.
    return engine::MakeShared<std::vector<T>>();
}
}  // namespace

ViewCommonVars& ViewCommonVars::Current() {
    auto& app = engine::Application::Current();
    if (auto* vars = app.Find<ViewCommonVars>()) return *vars;
    return app.Install(std::make_unique<ViewCommonVars>());
}

// These holders start with empty containers rather than null pointers, so writers can change them
// in place from the start.
ViewCommonVars::ViewCommonVars()
    : AllLocations(EmptyList<engine::Shared<RegularLocationItemViewOrigin>>()),
      UINotifications(engine::MakeShared<tsl::ordered_map<UINotificationType, bool>>()),
      CurrentTasks(EmptyList<engine::Shared<QuestViewOrigin>>()),
      IapItems(EmptyList<engine::Shared<IAPItemInfo>>()),
      FreeShopItems(EmptyList<engine::Shared<ShopFreeItemInfo>>()),
      CardChestDataItems(EmptyList<engine::Shared<CardChestData>>()),
      CurrentQuestsProgress(engine::MakeShared<Progress>()),
      ActiveManagerOffers(EmptyList<ManagerOfferType>()),
      CarouselManagerOffers(EmptyList<ManagerOfferType>()),
      Bundles(engine::MakeShared<BundleOffers>()) {}

ViewCommonVars& Get::ViewVars() { return ViewCommonVars::Current(); }

EventVariable<bool>& ViewCommonVars::PeriodicRewardActive(const std::string& locationId) {
    // operator[] inserts a null pointer for an unknown id, which the next line fills. The pointer
    // keeps the variable at a fixed address when the map grows, so returned references outlive
    // later insertions.
    auto& slot = IsPeriodicRewardActive[locationId];
    if (!slot) slot = std::make_unique<EventVariable<bool>>();
    return *slot;
}

EventVariable<std::string>& ViewCommonVars::DailyBoostTimeLeft(const std::string& groupId) {
    // Asking for the same group again returns the same variable, so subscribers and writers meet
    // on one object.
    auto& slot = DailyBoostTimeLeftDictionary[groupId];
    if (!slot) slot = std::make_unique<EventVariable<std::string>>();
    return *slot;
}

}  // namespace Tessarn
