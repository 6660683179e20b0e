#pragma once
#include "engine/scene/Component.h"

namespace engine {

class Mesh;

/// A soft dark disc on the ground under a moving thing, blended over the world. It stands in for the
/// sun's shadow of something small that moves: no shadow map is drawn for it, and the still world
/// beneath stays kept.
class BlobShadow : public Component {
    ENGINE_CLASS(BlobShadow, Component)
public:
    static void Describe(ClassBuilder<BlobShadow>& c);

    /// World units from the centre to where the disc has faded out.
    float Radius = 0.5f;
    /// How dark the centre is, 0..1.
    float Opacity = 0.3f;
    /// The height of the ground it lies on; a little above keeps it clear of the floor.
    float Ground = 0.02f;

    /// A disc of radius 1 in the XZ plane facing up, opaque at the centre and clear at the rim (the
    /// fade is carried in the vertex alpha).
    static Mesh BuildDisc();
};

}  // namespace engine
