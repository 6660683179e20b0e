#pragma once
#include <unordered_set>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/framework/collections/NamedDictionaries.h"

namespace Tessarn {

class SceneActivityAssociatorChild;

/// The value of the first pair, in authored order, whose key object is active in the hierarchy;
/// nullptr when none is.
template <class Dictionary>
auto FirstOfActiveKey(const Dictionary& pairs) -> const typename Dictionary::Map::mapped_type* {
    for (const auto& [key, value] : pairs) {
        const engine::GameObject* keyObject = key.TryGet();
        if (keyObject && keyObject->ActiveInHierarchy()) return &value;
    }
    return nullptr;
}

/// Runs Activate and Deactivate with its own enabling, or, as a group, while any of its children
/// is enabled.
class SceneActivityAssociator : public engine::Component {
    ENGINE_CLASS(SceneActivityAssociator, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SceneActivityAssociator>& c);

    bool WorksAsGroup = false;

    virtual void Activate() {}
    virtual void Deactivate() {}

    void ChildEnabled(const SceneActivityAssociatorChild& child);
    void ChildDisabled(const SceneActivityAssociatorChild& child);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unordered_set<const SceneActivityAssociatorChild*> _activeChildren;
};

/// Tells its associator when it is enabled and disabled.
class SceneActivityAssociatorChild : public engine::Component {
    ENGINE_CLASS(SceneActivityAssociatorChild, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SceneActivityAssociatorChild>& c);

    /// The associator above it; found among the parents when not authored.
    engine::Ref<SceneActivityAssociator> Parent;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the object paired with the first active key object, or the fallback when none is active.
class ActiveSceneObjectAssociator : public SceneActivityAssociator {
    ENGINE_CLASS(ActiveSceneObjectAssociator, SceneActivityAssociator)
public:
    static void Describe(engine::ClassBuilder<ActiveSceneObjectAssociator>& c);

    SceneObjectPairDictionary Pairs;
    engine::Ref<engine::GameObject> FallbackObject;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace Tessarn
