#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

struct ActiveIapModel;

/// Offers shown together: a lone offer under its store id, or a group under its view key. The key
/// also chooses the collection's view template.
struct BundleCollection {
    std::string Key;
    ViewCommonVars::BundleOffers Offers;
};
/// Collections in the order they are shown.
using BundleCollections = std::vector<BundleCollection>;

/// Adds `from` to `into`: a new key with its offers, and to a known key each offer whose store id
/// it does not hold yet. Merging a list with itself changes nothing.
void MergeCollections(BundleCollections& into, const BundleCollections& from);

/// Offers opened by one opening check, each with its catalogue entry (service bus).
struct EventAddedNewBundles : EventBase {
    ViewCommonVars::BundleOffers BundleModels;
};

/// Offers that closed or expired (service bus, and passed on to the views on the view bus). The
/// list is the publisher's copy: keeping it is safe.
struct EventExpiredBundles : EventBase {
    std::vector<engine::Shared<ActiveIapModel>> BundleModels;
};

/// The new-bundles window showed an offer (view bus).
struct EventBundleShowed : EventBase {
    engine::Shared<ActiveIapModel> BundleModel;
};

/// The player skipped a collection in the new-bundles window, one record per offer (view bus).
struct EventBundleSkiped : EventBase {
    engine::Shared<ActiveIapModel> BundleModel;
};

/// The listed or pushed offers changed (service bus).
struct EventBundlesUpdated : EventBase {};

}  // namespace Tessarn
