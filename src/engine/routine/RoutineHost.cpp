/*
 * Forwards a component's routine calls to the free functions with itself as the host, and stops
 * its routines when it is disabled.
 */
#include "engine/routine/RoutineHost.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
constexpr const char* kGlobalHostName = "Routines";
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) { return engine::StartRoutine(*this, std::move(routine)); }

void RoutineHost::StopRoutine(const RoutineHandle& handle) { engine::StopRoutine(handle); }

void RoutineHost::StopAllRoutines() { engine::StopAllRoutines(*this); }

void RoutineHost::OnDisable() { StopAllRoutines(); }

// Both switches are forced on at every call, since the scheduler refuses a host that is not active
// and enabled. Object and component are looked up separately, so whichever is missing gets added.
RoutineHost& RoutineHost::Global() {
    Scene& persistent = Application::Current().Scenes().Persistent();
    GameObject* object = persistent.Find(kGlobalHostName);
    if (!object) object = &persistent.CreateObject(kGlobalHostName);
    object->SetActive(true);
    auto* host = object->GetComponent<RoutineHost>();
    if (!host) host = &object->AddComponent<RoutineHost>();
    host->SetEnabled(true);
    return *host;
}

}  // namespace engine
