#pragma once
#include <string>

#include "platform/Window.h"

struct SDL_Window;

namespace platform::desktop {

/// An SDL2 window with an OpenGL ES 3.0 context, current on the thread that made it. It owns
/// SDL's video subsystem: made first and gone last.
class DesktopWindow : public Window {
public:
    /// Throws std::runtime_error with SDL's reason when no window or context can be made.
    DesktopWindow(Size size, const std::string& title);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Size GetSize() const override;
    Size GetDrawableSize() const override;
    void SetSize(Size size) override;
    PixelRect GetSafeArea() const override;
    float GetPixelDensity() const override;
    void SetTitle(const std::string& title) override;
    void Present() override;
    void* GetProcAddress(const char* name) const override;

private:
    void Open(Size size, const std::string& title);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace platform::desktop
