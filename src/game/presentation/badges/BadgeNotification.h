#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/presentation/badges/BadgeNotificationSourceType.h"
#include "game/presentation/badges/BadgeNotifier.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tessarn {

/// The counter badge on a button: a number up to 9, "+9" beyond, or "!". It registers with the
/// badge hub before its first frame and drops its notifier when destroyed.
class BadgeNotification : public engine::Component, public INotificationText {
    ENGINE_CLASS(BadgeNotification, engine::Component)
public:
    static void Describe(engine::ClassBuilder<BadgeNotification>& c);
    static constexpr const char* MoreThan10 = "+9";
    static constexpr const char* Exclamation = "!";
    BadgeNotification();
    ~BadgeNotification() override;

    void SetValue(int value) override;
    void SetExclamation(bool value) override;
    bool HasNotifier() const { return _badgeNotifier != nullptr; }

    BadgeNotificationSourceType badgeNotificationSource = BadgeNotificationSourceType::PetCollection;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    engine::Ref<engine::GameObject> _containerObject;
    engine::Ref<engine::Label> _valueText;
    std::unique_ptr<IBadgeNotifier> _badgeNotifier;
};

}  // namespace Tessarn
