#pragma once
#include <any>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tessarn {

/// A pooled scene object that shows a model: handed out by the view generator, released into its
/// pool, handed out again.
class IView {
public:
    virtual ~IView() = default;

    /// True while handed out by the generator; false while it waits in the pool.
    virtual bool isActive() const = 0;
    virtual void setActive(bool handedOut) = 0;
    /// Running number, unique in the process, taken at construction.
    virtual int Index() const = 0;
    virtual engine::Transform& Transform() const = 0;
    virtual engine::GameObject& SceneObject() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual glm::vec3 WorldPosition() const = 0;
    /// A point of the ground plane: the view stands 0.1 above it.
    virtual void SetPosition(const glm::vec2& target) = 0;
    virtual void SetPosition(const glm::vec3& target) = 0;
    virtual void SetLocalPosition(const glm::vec3& target) = 0;
    /// Activates or deactivates the scene object, then runs SwitchOn or SwitchOff.
    virtual void SetViewActive(bool active) = 0;
    /// Re-parents the view keeping its world placement; none puts it at the scene root.
    virtual void SetParent(engine::Transform* parent) = 0;
    virtual void Initialize(const std::any& data) = 0;
    virtual void SetEulerAngles(const glm::vec3& direction) = 0;
    virtual void SetRotation(const glm::quat& rotation) = 0;
};

}  // namespace Tessarn
