#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that runs routines and ends them when it is disabled or destroyed. Components that
/// start routines derive from it; plain objects (services) use the global host, which lives in the
/// persistent scene and so survives scene loads.
class RoutineHost : public Component {
    ENGINE_CLASS(RoutineHost, Component)
public:
    static void Describe(ClassBuilder<RoutineHost>&) {}

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// The host for plain objects, made in the persistent scene when missing (and activated when
    /// someone switched it off).
    static RoutineHost& Global();

protected:
    /// Derived classes that override this call it too.
    void OnDisable() override;
};

}  // namespace engine
