#pragma once
#include <memory>
#include <optional>

#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/staff/VolunteerCharacterViewOrigin.h"
#include "game/characters/views/GenericCharacterView.h"

namespace Tessarn {

/// A volunteer's animation: the shared walk and place poses, the cleaning-truck bit and the work
/// place index, and its own two poses: "IsWorking" while it stands at a place and "IsCleaning"
/// while a cleaning runs.
class VolunteerCharacterAnimatorController : public DefaultCharacterAnimatorController<VolunteerCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<VolunteerCharacterViewOrigin>;

public:
    using Base::Base;
    void SetOrigin(CharacterViewOrigin* origin) override;
    void Unsubscribe() override;

private:
    void OnFlags(EmployeeCharacterFlags flags);
    void OnWorkPlaceIndex(std::int32_t index);
    void OnProgress(const std::optional<float>& progress);
    void OnPlaceForPose(const engine::Ref<InteractableObjectView>& place);
    void UpdatePoses();

    bool _atPlace = false;
    bool _cleaning = false;
};

/// The scene object of one volunteer.
class VolunteerCharacterView : public GenericCharacterView<VolunteerCharacterViewOrigin> {
    ENGINE_CLASS(VolunteerCharacterView, GenericCharacterView<VolunteerCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<VolunteerCharacterView>&) {}

protected:
    void UpdateRotation(float deltaTime) override;
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override {
        return std::make_unique<VolunteerCharacterAnimatorController>(CharacterAnimator(), &GetTransform());
    }
};

}  // namespace Tessarn
