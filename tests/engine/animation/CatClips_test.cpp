/*
 * Plays the cat's own clips from the asset files and checks that their paths lead to real parts,
 * that the Walking parameter switches between the two states, and that idling and walking move the
 * parts they should. The fixture puts the template into a scene; Moved takes a Pose before and
 * after a run of frames and returns the parts that differ. Both tests also require that no error
 * or warning was logged.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"
#include "support/TemplateScene.h"

namespace {

using namespace engine;

/// The showcase cat from its template, idling or walking through its animator.
class CatClips : public ::testing::Test {
protected:
    CatClips() {
        app = support::TemplateScene(device, "Showcase/Cat");
        cat = app->Scenes().Active()->Find("Cat");
    }

    /// Every local position, rotation and scale below the cat, in a fixed order.
    std::vector<glm::vec3> Pose(const std::vector<std::string>& parts) const {
        // Three vectors go in for each part, so part i owns the entries from 3 * i to 3 * i + 2.
        // Moved relies on this layout. The paths must exist, as the result of Find is used
        // directly.
        std::vector<glm::vec3> pose;
        for (const auto& path : parts) {
            const Transform& t = cat->Find(path)->GetTransform();
            pose.insert(pose.end(), {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()});
        }
        return pose;
    }
    /// The parts whose pose changed over `seconds` of frames.
    std::vector<std::string> Moved(const std::vector<std::string>& parts, double seconds) {
        auto before = Pose(parts);
        // Runs whole frames at 60 a second: 1.0 gives 60 and 0.3 gives 18. Only the two end poses
        // are compared, so a part that has swung back to where it began counts as not moved.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app->RunFrame(1.0 / 60, false);
        auto after = Pose(parts);
        std::vector<std::string> moved;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t k = 3 * i; k < 3 * i + 3; ++k)
                if (glm::any(glm::epsilonNotEqual(before[k], after[k], 1e-3f))) {
                    moved.push_back(parts[i]);
                    // One differing vector is enough. Stopping here lists a part once and in the
                    // given order, which lets the tests compare the result with the list they
                    // passed in.
                    break;
                }
        return moved;
    }

    support::ErrorLog log;
    // Declared before `app`, so the application is destroyed before the platform it was made with.
    platform::Platform device;
    std::unique_ptr<Application> app;
    GameObject* cat = nullptr;
};

TEST_F(CatClips, BothClipsLoadFromTheirFilesAndFindEveryPart) {
    ASSERT_NE(cat, nullptr);
    auto* animator = cat->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const auto& states = animator->Controller->States;
    ASSERT_EQ(states.size(), 2u);
    for (const auto& state : states) {
        ASSERT_TRUE(state.Clip) << state.Name;
        EXPECT_GT(state.Clip->Curves.size(), 8u) << state.Name;
        for (const auto& curve : state.Clip->Curves) EXPECT_NE(cat->Find(curve.Path), nullptr) << curve.Path;
    }
    // The state must share the clip held in the resource cache, not own a second copy.
    EXPECT_EQ(states[0].Clip, app->Get<Resources>().Cached<AnimationClip>("Showcase/Animations/CatIdle"));

    animator->SetBool("Walking", true);
    // The short frame lets the animator see the parameter and start the transition; the half
    // second after it lets a fade end before the current state is read. The way back to Idle is
    // stepped in the same way.
    app->RunFrame(1.0 / 60, false);
    app->RunFrame(0.5, false);
    EXPECT_EQ(animator->CurrentStateInfo().Name, "Walk");
    animator->SetBool("Walking", false);
    app->RunFrame(1.0 / 60, false);
    app->RunFrame(0.5, false);
    EXPECT_EQ(animator->CurrentStateInfo().Name, "Idle");
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_TRUE(log.Warnings.empty()) << log.Warnings.front();
}

TEST_F(CatClips, ASecondOfIdleBreathesAndASecondOfWalkingSwingsThePaws) {
    ASSERT_NE(cat, nullptr);
    const std::vector<std::string> breathing = {"Body", "Chest", "Head", "Tail", "Tail/Tip"};
    const std::vector<std::string> paws = {"PawFL", "PawFR", "PawBL", "PawBR"};
    // Puts the cat into its animated pose first, so the change from the template's pose to the
    // clip's is not taken for movement.
    app->RunFrame(1.0 / 60, false);
    // Equality with the full list means that each named part moved, not just some of them.
    EXPECT_EQ(Moved(breathing, 1.0), breathing);
    EXPECT_TRUE(Moved(paws, 1.0).empty()) << "an idle cat keeps its paws still";

    cat->GetComponent<Animator>()->SetBool("Walking", true);
    // The walk has to be under way before the first pose is taken.
    app->RunFrame(1.0 / 60, false);
    EXPECT_EQ(Moved(paws, 0.3), paws);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_TRUE(log.Warnings.empty()) << log.Warnings.front();
}

}  // namespace
