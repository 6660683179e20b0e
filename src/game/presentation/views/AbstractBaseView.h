#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/views/IView.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// Base of every pooled world view and, through AbstractBaseViewUI, of every pooled UI view. The
/// generator hands it out and takes it back; it keeps the tokens of its bus subscriptions and
/// drops them when it is switched off (those asked to) and when it is destroyed.
class AbstractBaseView : public engine::Component, public IView {
    ENGINE_CLASS(AbstractBaseView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AbstractBaseView>&) {}
    AbstractBaseView();
    ~AbstractBaseView() override;

    bool isActive() const final { return _isActive; }
    void setActive(bool handedOut) final { _isActive = handedOut; }
    int Index() const final { return _index; }
    engine::Transform& Transform() const final;
    engine::GameObject& SceneObject() const final { return Owner(); }
    void SetViewActive(bool active) final;

    std::string Name() const override;
    void SetName(const std::string& name) override;
    glm::vec3 WorldPosition() const override;
    void Initialize(const std::any& data) override { (void)data; }
    void SetPosition(const glm::vec3& target) override;
    void SetLocalPosition(const glm::vec3& target) override;
    void SetEulerAngles(const glm::vec3& direction) override;
    void SetRotation(const glm::quat& rotation) override;
    void SetPosition(const glm::vec2& target) override;
    void SetParent(engine::Transform* parent) override;

    /// Run by SetViewActive(true); empty here.
    virtual void SwitchOn() {}
    /// Run by SetViewActive(false): ends the subscriptions made to end on switch-off. Overrides
    /// call the base.
    virtual void SwitchOff();

    /// Subscribes on the service bus; the subscription ends when the view is destroyed, and also
    /// at switch-off when `unsubOnDisable`. An empty action subscribes nothing.
    template <EventRecord T>
    SubscriptionToken Subscribe(engine::Delegate<void(const T&)> action, bool unsubOnDisable) {
        if (action.IsEmpty()) return {};
        return Keep(ServiceEventBus().Subscribe<T>(std::move(action)), unsubOnDisable);
    }
    /// The same on the view bus.
    template <EventRecord T>
    SubscriptionToken SubscribeOnView(engine::Delegate<void(const T&)> action, bool unsubOnDisable) {
        if (action.IsEmpty()) return {};
        return Keep(ViewEventBus::Subscribe<T>(std::move(action)), unsubOnDisable);
    }

    /// The full path of the template it was made from (empty for a view placed by hand).
    const std::string& TemplatePath() const { return _templatePath; }
    /// The identity of the model it was handed out to; 0 when handed out by template path or
    /// lying in the pool.
    std::uint64_t OwnerId() const { return _ownerId; }

protected:
    void OnDestroy() override;

private:
    friend class ViewGenerator;
    SubscriptionToken Keep(SubscriptionToken token, bool unsubOnDisable);
    static void Unsubscribe(std::vector<SubscriptionToken>& tokens);

    bool _isActive = false;
    int _index;
    std::string _templatePath;
    std::uint64_t _ownerId = 0;
    std::vector<SubscriptionToken> _unsubsOnDisable;
    std::vector<SubscriptionToken> _unsubsOnDestroy;
};

/// A pooled view on a user-interface element.
class AbstractBaseViewUI : public AbstractBaseView {
    ENGINE_CLASS(AbstractBaseViewUI, AbstractBaseView)
public:
    static void Describe(engine::ClassBuilder<AbstractBaseViewUI>&) {}
    /// The element's rectangle; none when the object has no RectTransform.
    engine::RectTransform* RectTransform() const;
    /// The base re-parenting, then flat (local z 0) and unscaled in the new container.
    void SetParent(engine::Transform* parent) override;
};

/// A world view without behaviour of its own (effects, simple items).
class GenericView : public AbstractBaseView {
    ENGINE_CLASS(GenericView, AbstractBaseView)
public:
    static void Describe(engine::ClassBuilder<GenericView>&) {}
};

/// A UI view without behaviour of its own.
class GenericUIView : public AbstractBaseViewUI {
    ENGINE_CLASS(GenericUIView, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<GenericUIView>&) {}
};

}  // namespace Tessarn
