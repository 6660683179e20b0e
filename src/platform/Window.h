#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct Size {
    int Width = 0;
    int Height = 0;
};

/// A rectangle in window pixels, origin at the top left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// The window the game draws into, with its OpenGL ES 3.0 context current on the main thread.
class Window {
public:
    virtual ~Window() = default;
    /// Size in window pixels, which pointer positions use.
    virtual Size GetSize() const = 0;
    /// Size of the drawable in real pixels (larger than GetSize on a high-density display).
    virtual Size GetDrawableSize() const = 0;
    virtual void SetSize(Size size) = 0;
    /// The part of the window that no notch or rounded corner covers, in window pixels.
    virtual PixelRect GetSafeArea() const = 0;
    virtual float GetPixelDensity() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    /// Shows the finished frame. The simulated window keeps it for screenshots.
    virtual void Present() = 0;
    /// Resolves a GL entry point; the renderer loads everything through this.
    virtual void* GetProcAddress(const char* name) const = 0;
};

}  // namespace platform
