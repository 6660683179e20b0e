#pragma once
#include <string>
#include <string_view>

#include "game/framework/singletons/SceneSingleton.h"
#include "game/framework/values/EventVariable.h"

namespace engine {
class ClassRegistry;
}

namespace Tessarn {

/// The support desk: the conversation with the support team and its FAQ, opened from the
/// settings window, and whether the team has written something unread. A scene object of the
/// first scene. This build has no support desk to install: the conversation is a local card that
/// says so, the FAQ opens its address when one is set, and nothing is ever unread.
class SupportService : public SceneSingleton<SupportService> {
    using Base = SceneSingleton<SupportService>;
    ENGINE_CLASS(SupportService, Base)
public:
    static void Describe(engine::ClassBuilder<SupportService>&) {}

    /// The support desk has messages the player has not read.
    EventVariable<bool> IsReceiveUnreadMessage{false};

    /// Opens the support card.
    void ShowConversation();
    /// Opens the FAQ address; does nothing when none is set (the settings window hides its button).
    void ShowFAQ();

    /// The support desk's reports of what is unread, each a count as decimal text.
    void didReceiveUnreadMessagesCount(std::string_view count) { OnCount(count); }
    void didReceiveInAppNotificationCount(std::string_view count) { OnCount(count); }
    void didReceiveNotificationCount(std::string_view count) { OnCount(count); }

    /// The FAQ address as set, when it is an https address; empty otherwise (logged).
    static std::string FaqAddress();

protected:
    void Init() override;

private:
    /// Logs the count and sets the flag; a text that is not a whole number changes nothing.
    void OnCount(std::string_view count);
};

void RegisterSupportClasses(engine::ClassRegistry& classes);

}  // namespace Tessarn
