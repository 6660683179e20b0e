#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Tessarn {

/// What the sea gates and the bridge share: a passage opens through its animation controller's
/// "IsOpen" flag and closes again a while later. Opening an open passage starts its wait anew, and
/// a component switched off closes what it opened rather than leave it open for good.
class PassageAnimatorController : public engine::Component {
    ENGINE_CLASS(PassageAnimatorController, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PassageAnimatorController>&) {}

    static constexpr const char* kOpenFlag = "IsOpen";

    /// Passages opened and not yet closed.
    std::size_t OpenCount() const { return _open.size(); }

protected:
    /// Opens the passage when its object is active in the scene, and closes it after `closeDelay`.
    void Open(const engine::Ref<engine::Animator>& passage, float closeDelay);
    void OnDisable() override;

private:
    engine::Routine CloseAfter(engine::Ref<engine::Animator> passage, float delay);
    void Forget(const engine::Animator* passage);

    std::vector<std::pair<engine::Ref<engine::Animator>, engine::RoutineHandle>> _open;
};

}  // namespace Tessarn
