/*
 * Takes places through getting dirty and being cleaned, and checks what shows of it: the colour of
 * the upgrade a place belongs to and the effect objects below the place's view. The changes come
 * from calls on the places or from events published by hand, and the listening service is asked
 * which effect it holds. Each test starts from SetUp, which loads the location and gives the
 * Reception its bell, the upgrade that Tray_1 and Bed_1 share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/presentation/lighting/VfxView.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/useplaces/PlacesFixture.h"

using namespace Tessarn;

namespace {

class Dirt : public support::PlacesFixture {
protected:
    void SetUp() override {
        Load();
        dirt = Get::Service<DirtyInteractablesListeningService>();
        Find("Reception")->SetUpgradesFullById("Bell", 1);
        bell = buildings->GetBuildingViewById("Reception")->GetUpgradeView("Bell");
        ASSERT_TRUE(bell);
        // Broken() indexes state 0 and its first renderer without a check, so these asserts have
        // to hold before a test calls it.
        ASSERT_EQ(bell->CurrentStateIndex(), 0);
        ASSERT_EQ(bell->StatesCachedData[0].MeshRenderersData.size(), 1u);
    }
    /// Whether the bell's shape wears the broken look now.
    bool Broken() const {
        // Compared with the cached default rather than with a fixed broken colour, so a new broken
        // look needs no change here.
        auto& data = bell->StatesCachedData[0].MeshRenderersData[0];
        return data.MeshRenderer->GetColor() != data.DefaultMaterials[0].Color;
    }
    VfxView* Effect(const char* place) const { return dirt->EffectOf(*Place(place)); }
    /// The effects hanging below a place's view, by name.
    std::vector<std::string> EffectsAt(const char* place) const {
        std::vector<std::string> names;
        // Names are cut at the first '#'; without one, find gives npos and the name stays whole.
        // Inactive children don't count.
        for (auto* child : Place(place)->View->Owner().Children())
            if (child->ActiveSelf() && child->GetComponent<VfxView>()) names.push_back(child->Name().substr(0, child->Name().find('#')));
        return names;
    }

    DirtyInteractablesListeningService* dirt = nullptr;
    BuildingUpgradeView* bell = nullptr;
};

TEST_F(Dirt, ADirtyPlacePaintsItsUpgradeAndCarriesTheBrokenEffectUntilItIsCleaned) {
    const auto tray = Place("Tray_1");
    tray->Occupy(&a);
    tray->Free(&a);
    ASSERT_TRUE(tray->IsDirty);
    EXPECT_TRUE(Broken());
    VfxView* effect = Effect("Tray_1");
    ASSERT_TRUE(effect);
    EXPECT_EQ(EffectsAt("Tray_1"), std::vector<std::string>{"VFX_BrokenInteractable"});
    // Told again, nothing more happens.
    EventBuses::Current().Service.Publish(EventInteractableGotDirty{{}, tray});
    EXPECT_EQ(Effect("Tray_1"), effect);
    EXPECT_EQ(EffectsAt("Tray_1").size(), 1u);
    // The synchronised partner is dirty too, but shows nothing and its cleaning changes nothing.
    EXPECT_TRUE(Place("Tray_2")->IsDirty);
    EXPECT_FALSE(Effect("Tray_2"));
    EventBuses::Current().Service.Publish(EventInteractableRecovered{{}, Place("Tray_2")});
    EXPECT_TRUE(Broken());

    // Cleaned: the look comes back and the success effect plays for two seconds.
    tray->IsInRecovering = true;
    tray->Recover();
    tray->IsInRecovering = false;
    EXPECT_FALSE(Broken());
    EXPECT_FALSE(Effect("Tray_1"));
    EXPECT_EQ(EffectsAt("Tray_1"), std::vector<std::string>{"VFX_SuccessfulClean"});
    Frames(60);
    EXPECT_EQ(EffectsAt("Tray_1").size(), 1u);
    // With the 60 above this makes 130 frames, a little over two seconds at 60 a second.
    Frames(70);
    EXPECT_TRUE(EffectsAt("Tray_1").empty());
}

TEST_F(Dirt, AnUpgradeStaysBrokenWhileAnotherOfItsPlacesIsDirty) {
    Place("Bed_1")->MakeDirty();
    Place("Tray_1")->MakeDirty();
    // Bed_1 turned dirty first and is cleaned first, so the bell's look has to depend on the tray
    // still being dirty, not on the latest cleaning.
    Place("Bed_1")->Recover();
    EXPECT_TRUE(Broken());
    EXPECT_TRUE(Effect("Tray_1"));
    Place("Tray_1")->Recover();
    EXPECT_FALSE(Broken());
}

TEST_F(Dirt, APlaceWithoutAnUpgradeCarriesTheEffectAndTheUnloadForgetsIt) {
    Place("Bowl_1")->MakeDirty();
    EXPECT_TRUE(Effect("Bowl_1"));
    EXPECT_FALSE(Broken());
    // Fetched before the unload, so the check after it needs no lookup by name.
    const auto bowl = Place("Bowl_1");
    loader->UnloadLocation();
    EXPECT_FALSE(dirt->EffectOf(*bowl));
}

TEST_F(Dirt, AMissingEffectIsToldOnceAndThePlaceStillTurnsDirty) {
    // Removed before a place turns dirty in this test, so both bowls ask for an effect that is
    // already gone, yet one warning is expected.
    std::filesystem::remove(assets.Root() + "/Prefabs/VFX/VFX_BrokenInteractable.json");
    Place("Bowl_1")->MakeDirty();
    Place("Bowl_2")->MakeDirty();
    EXPECT_TRUE(Place("Bowl_2")->IsDirty);
    EXPECT_EQ(std::count_if(log.Warnings.begin(), log.Warnings.end(),
                            [](const std::string& line) { return line.find("VFX_BrokenInteractable") != std::string::npos; }),
              1);
    EXPECT_EQ(log.Lines.size(), 3u);  // only the fixture's own designer mistakes
}

}  // namespace
