#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The view template of a collection key (a store id or a group's view key).
struct IAPBundleTemplatePair {
    std::string StoreId;
    /// Template path under the assets, e.g. "Bundles/Bundle_Starter".
    std::string BundleTemplate;
    static void Describe(engine::ClassBuilder<IAPBundleTemplatePair>& c) {
        c.Field<&IAPBundleTemplatePair::StoreId>("StoreId").Field<&IAPBundleTemplatePair::BundleTemplate>("BundleTemplate");
    }
};

struct IAPBundleTemplateArray {
    std::vector<IAPBundleTemplatePair> Pairs;
    /// The template of the first pair with that key; none when no pair has it.
    std::optional<std::string> GetIAPBundleTemplate(const std::string& storeId) const {
        for (const auto& pair : Pairs)
            if (pair.StoreId == storeId) return pair.BundleTemplate;
        return std::nullopt;
    }
    static void Describe(engine::ClassBuilder<IAPBundleTemplateArray>& c) {
        c.Field<&IAPBundleTemplateArray::Pairs>("Pairs");
    }
};

/// The icon of a HUD offer button.
struct BundleHudButtonIconsPair {
    std::string Type;
    /// Icon key; may be empty.
    std::string Icon;
    static void Describe(engine::ClassBuilder<BundleHudButtonIconsPair>& c) {
        c.Field<&BundleHudButtonIconsPair::Type>("Type").Field<&BundleHudButtonIconsPair::Icon>("Icon");
    }
};

struct BundleHudButtonIconsList {
    std::vector<BundleHudButtonIconsPair> Pairs;
    /// The icon of the store id's pair, else the first pair's; none from an empty list.
    std::optional<std::string> GetBundleButtonIcon(const std::string& storeId) const {
        for (const auto& pair : Pairs)
            if (pair.Type == storeId) return pair.Icon;
        if (Pairs.empty()) return std::nullopt;
        return Pairs.front().Icon;
    }
    static void Describe(engine::ClassBuilder<BundleHudButtonIconsList>& c) {
        c.Field<&BundleHudButtonIconsList::Pairs>("Pairs");
    }
};

/// HUD offer buttons shown as one, by store id.
struct BundleHudButtonsGroupData {
    std::vector<std::string> BundleHudButtonsGroup;
    static void Describe(engine::ClassBuilder<BundleHudButtonsGroupData>& c) {
        c.Field<&BundleHudButtonsGroupData::BundleHudButtonsGroup>("BundleHudButtonsGroup");
    }
};

/// Bundle offers and how they are drawn. Part of the settings asset.
struct BundleSettings {
    IAPBundleTemplateArray IAPBundleTemplateDictionary;
    Tessarn::BundleHudButtonIconsList BundleHudButtonIconsList;
    std::vector<BundleHudButtonsGroupData> BundleHudButtonsGroupList;

    static void Describe(engine::ClassBuilder<BundleSettings>& c) {
        c.Field<&BundleSettings::IAPBundleTemplateDictionary>("IAPBundleTemplateDictionary")
            .Field<&BundleSettings::BundleHudButtonIconsList>("BundleHudButtonIconsList")
            .Field<&BundleSettings::BundleHudButtonsGroupList>("BundleHudButtonsGroupList");
    }
};

}  // namespace Tessarn
