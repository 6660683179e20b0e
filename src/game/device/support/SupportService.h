#pragma once
#include "game/framework/singletons/SceneSingleton.h"
#include "game/framework/values/EventVariable.h"

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The support desk: the conversation with the support team and its FAQ, opened from the
/// settings window, and whether the team has written something unread. A scene object of the
/// first scene. The desktop has no support desk: its screens do not open and nothing is unread.
class SupportService : public SceneSingleton<SupportService> {
    using Base = SceneSingleton<SupportService>;
    ENGINE_CLASS(SupportService, Base)
public:
    static void Describe(engine::ClassBuilder<SupportService>&) {}

    /// The support desk has messages the player has not read.
    EventVariable<bool> IsReceiveUnreadMessage{false};

    void ShowConversation();
    void ShowFAQ();
};

void RegisterSupportClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
