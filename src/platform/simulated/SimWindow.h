#pragma once
#include <memory>

#include "platform/Window.h"

namespace platform::simulated {

/// A window with no display: an OpenGL ES 3.0 context on Mesa's software driver through EGL
/// (surfaceless or a pbuffer), drawing into framebuffers that the renderer makes. Present does
/// nothing; the renderer reads pixels back for screenshots.
class SimWindow : public Window {
public:
    /// Without graphics the window has a size but no context (GetProcAddress gives nullptr).
    SimWindow(Size size, bool withGraphics);
    ~SimWindow() override;

    Size GetSize() const override;
    Size GetDrawableSize() const override;
    void SetSize(Size size) override;
    PixelRect GetSafeArea() const override;
    float GetPixelDensity() const override;
    void SetTitle(const std::string& title) override;
    void Present() override;
    void* GetProcAddress(const char* name) const override;

    bool HasGraphics() const;

private:
    struct Context;
    Size _size;
    std::unique_ptr<Context> _context;
};

}  // namespace platform::simulated
