/*
 * Describes clips for reading and writing, works out their length and keeps their events in time
 * order. Serialize ends a read with Prepare, so code that plays a loaded clip can rely on that
 * order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/resources/Asset.h"

namespace engine {
namespace {
// A clip without length still advances, so that its events and exit times are reached.
constexpr float kMinimumLength = 1.0f / 60;
}

void CurveBinding::Describe(ClassBuilder<CurveBinding>& c) {
    c.Field<&CurveBinding::Path>("path")
        .Field<&CurveBinding::Property>("property")
        .Field<&CurveBinding::Name>("name")
        .Field<&CurveBinding::X>("x")
        .Field<&CurveBinding::Y>("y")
        .Field<&CurveBinding::Z>("z")
        .Field<&CurveBinding::W>("w");
}

void AnimationEvent::Describe(ClassBuilder<AnimationEvent>& c) {
    c.Field<&AnimationEvent::Time>("time")
        .Field<&AnimationEvent::Operation>("operation")
        .Field<&AnimationEvent::Component>("component");
}

void AnimationClip::Describe(ClassBuilder<AnimationClip>& c) {
    c.Field<&AnimationClip::Name>("name")
        .Field<&AnimationClip::Length>("length")
        .Field<&AnimationClip::Loop>("loop")
        .Field<&AnimationClip::Curves>("curves")
        .Field<&AnimationClip::Events>("events");
}

// A positive Length wins over the keys. With Length 0, a last key at 1.5 and a last event at 2
// give 2. The result is above zero, so callers may divide by it.
float AnimationClip::Duration() const {
    float length = Length;
    if (length <= 0) {
        for (const auto& b : Curves)
            for (const AnimationCurve* curve : {&b.X, &b.Y, &b.Z, &b.W}) length = std::max(length, curve->EndTime());
        for (const auto& e : Events) length = std::max(length, e.Time);
    }
    return std::max(length, kMinimumLength);
}

void AnimationClip::Prepare() {
    // Stable, so events at the same time keep the order they were listed in.
    std::stable_sort(Events.begin(), Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

void Serialize(Archive& a, Shared<AnimationClip>& clip) {
    // Only text may name an asset path; other reads, and all writes, handle the clip itself.
    if (a.IsReading() && a.IsText()) {
        Asset<AnimationClip> asset;
        Serialize(a, asset);
        clip = asset.Get();
    } else {
        Serialize<AnimationClip>(a, clip);
    }
    if (a.IsReading() && clip) clip->Prepare();
}

}  // namespace engine
