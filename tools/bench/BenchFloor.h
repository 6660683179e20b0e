#pragma once
#include <cstddef>
#include <memory>

#include "BenchScenes.h"

namespace bench {

/// The bare floor of a frame at a phone's size (540 x 960): the scene's triangles merged into one
/// mesh and drawn with the renderer's own shaders in one lit call into a 4x target, over a shadow
/// map drawn once, then resolved. Needs a current GL ES 3.0 context.
class FloorRun {
public:
    explicit FloorRun(const Scene& scene);
    ~FloorRun();
    FloorRun(const FloorRun&) = delete;
    FloorRun& operator=(const FloorRun&) = delete;

    /// One frame, finished.
    void Frame();
    std::size_t Triangles() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace bench
