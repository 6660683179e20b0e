#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The rewarded-video service.
class AdsService : public Service {
public:
    /// Once per run, after Init.
    void OnStart() override {}  // UNBUILT: creates the ads controller when there is none yet
    /// Makes the ad controller again; `donated` is the ad-free option of an owned manager.
    void CreateAdsController(bool donated) { (void)donated; }  // UNBUILT
    /// Opens the ad mediation's own debugger (a developer control of the settings window).
    void ShowMediationDebugger() {}  // UNBUILT: comes with the video ads' platform interface
};

}  // namespace Tessarn
