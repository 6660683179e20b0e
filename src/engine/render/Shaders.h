#pragma once
// The built-in GLSL ES 3.00 programs, shared by the renderer and the frame-cost measurements.
namespace engine::shaders {

extern const char* const kWorldVertex;
extern const char* const kWorldVertexInstanced;
/// Prefixed by "#define LIT", "#define UNLIT" or "#define GHOST".
extern const char* const kWorldFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// A full-screen triangle from the vertex number alone, and the edge-smoothing pass it runs.
extern const char* const kEdgeSmoothingVertex;
extern const char* const kEdgeSmoothingFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

/// The version line and precision, then the kind's define, then the body.
const char* Header();

}  // namespace engine::shaders
