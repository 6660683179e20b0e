#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class Archive;
template <class T>
class ClassBuilder;

/// What a curve binding drives: a transform's local position, rotation (Euler degrees) or scale,
/// or a named float or colour of the animated object's property sink (a renderer's material).
ENGINE_ENUM(AnimatedProperty, int, Position, Rotation, Scale, Float, Color)

/// The curves of one property of one object, found by its path below the animated object ("" is
/// the object itself). X, Y, Z (and W for colours) are the components; an axis without keys keeps
/// the value it has. A float uses X; a colour R, G, B, A in X, Y, Z, W.
struct CurveBinding {
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::Position;
    std::string Name;  // the sink's value name, for floats and colours
    AnimationCurve X, Y, Z, W;

    bool SameTarget(const CurveBinding& other) const {
        return Property == other.Property && Path == other.Path && Name == other.Name;
    }
    static void Describe(ClassBuilder<CurveBinding>& c);
};

/// At a time of the clip, an operation listed on a component class of the animated object is
/// called. With a component class named, only that class is asked.
struct AnimationEvent {
    float Time = 0;
    std::string Operation;
    std::string Component;

    static void Describe(ClassBuilder<AnimationEvent>& c);
};

/// Keyframed motion of an object and its children, with events, read from data.
class AnimationClip {
public:
    std::string Name;
    /// Seconds; 0 takes the last key's time.
    float Length = 0;
    bool Loop = true;
    std::vector<CurveBinding> Curves;
    /// In time order once loaded (Prepare sorts them).
    std::vector<AnimationEvent> Events;

    /// The length in seconds, at least a small positive value.
    float Duration() const;
    /// Sorts the events by time; call after building or reading a clip.
    void Prepare();

    static void Describe(ClassBuilder<AnimationClip>& c);
};

/// A clip field holds either an asset path ("Showcase/Animations/CatIdle", read once from its
/// .json file and shared) or the clip itself. Either way its events come out in time order.
/// Written inline.
void Serialize(Archive& a, Shared<AnimationClip>& clip);

}  // namespace engine
