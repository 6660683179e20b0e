#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"

namespace engine {
class Label;
}

namespace Tessarn {

/// A developer label that follows a point in the world and shows a changing text.
class DebugWorldWidget : public AbstractBaseView {
    ENGINE_CLASS(DebugWorldWidget, AbstractBaseView)
public:
    static void Describe(engine::ClassBuilder<DebugWorldWidget>& c);
    DebugWorldWidget() { WantsUpdates(engine::kUpdate); }

    /// Either may be empty: the widget then keeps its place or its text.
    void Set(std::function<glm::vec3()> position, std::function<std::string()> text);
    void Update(float deltaTime) override;
    void SwitchOff() override;

    engine::Ref<engine::Label> Text;

private:
    std::function<glm::vec3()> _position;
    std::function<std::string()> _text;
};

/// Hands out developer labels from a pool under `Root`.
class DebugWorldWidgetsContainer : public engine::Component {
    ENGINE_CLASS(DebugWorldWidgetsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<DebugWorldWidgetsContainer>& c);

    DebugWorldWidget* Spawn(std::function<glm::vec3()> position, std::function<std::string()> text);
    void Despawn(DebugWorldWidget& widget);

    engine::Ref<engine::GameObject> Root;

protected:
    void Awake() override;

private:
    std::unique_ptr<ViewPool<DebugWorldWidget>> _pool;
};

}  // namespace Tessarn
