#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The token that names one attribution event role at the attribution service.
struct AttributionEventToken {
    std::string Role;
    std::string Token;

    static void Describe(engine::ClassBuilder<AttributionEventToken>& c) {
        c.Field<&AttributionEventToken::Role>("Role").Field<&AttributionEventToken::Token>("Token");
    }
};

/// The keys, tokens and app ids of the reporting outlets. All are empty by default: the desktop
/// outlets keep their records on the machine and need none. Part of the settings asset.
struct AnalyticsSettings {
    /// The app's token at the attribution service.
    std::string AttributionAppToken;
    /// The app's id at the analytics service and at the social network.
    std::string AnalyticsAppId;
    std::string SocialNetworkAppId;
    /// A role without an entry is recorded with an empty token.
    std::vector<AttributionEventToken> AttributionEventTokens;

    /// The token of `role`, or empty.
    std::string TokenOf(const std::string& role) const {
        for (const auto& entry : AttributionEventTokens)
            if (entry.Role == role) return entry.Token;
        return {};
    }

    static void Describe(engine::ClassBuilder<AnalyticsSettings>& c) {
        c.Field<&AnalyticsSettings::AttributionAppToken>("AttributionAppToken")
            .Field<&AnalyticsSettings::AnalyticsAppId>("AnalyticsAppId")
            .Field<&AnalyticsSettings::SocialNetworkAppId>("SocialNetworkAppId")
            .Field<&AnalyticsSettings::AttributionEventTokens>("AttributionEventTokens");
    }
};

}  // namespace Tessarn
