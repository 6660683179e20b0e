#include "platform/desktop/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace platform::desktop {
namespace {

// The window's framebuffer is single-sampled: the renderer multisamples its own target and
// copies the resolved frame here, which a multisampled window framebuffer would refuse.
void RequestContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace

DesktopWindow::DesktopWindow(Size size, const std::string& title) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // Fingers arrive as touch events; the mouse events that SDL would copy from them are dropped by the input.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    try {
        Open(size, title);
    } catch (...) {
        SDL_Quit();
        throw;
    }
}

void DesktopWindow::Open(Size size, const std::string& title) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    RequestContext();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                               flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_window || !_context) {
        std::string why = SDL_GetError();
        Close();
        throw std::runtime_error("cannot make a window with OpenGL ES 3.0: " + why);
    }
    if (SDL_GL_MakeCurrent(_window, _context) != 0)
        throw std::runtime_error(std::string("cannot use the OpenGL ES context: ") + SDL_GetError());
    // Frames are paced by the game's own limiter.
    SDL_GL_SetSwapInterval(0);
    // SDL starts with text input on; the game asks for it when a text field has focus.
    SDL_StopTextInput();
}

void DesktopWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
}

DesktopWindow::~DesktopWindow() {
    Close();
    SDL_Quit();
}

Size DesktopWindow::GetSize() const {
    Size size;
    SDL_GetWindowSize(_window, &size.Width, &size.Height);
    return size;
}

Size DesktopWindow::GetDrawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window, &size.Width, &size.Height);
    return size;
}

void DesktopWindow::SetSize(Size size) { SDL_SetWindowSize(_window, size.Width, size.Height); }

PixelRect DesktopWindow::GetSafeArea() const {
    Size size = GetSize();
    return PixelRect{0, 0, size.Width, size.Height};
}

float DesktopWindow::GetPixelDensity() const {
    Size window = GetSize();
    if (window.Width <= 0) return 1.0f;
    return static_cast<float>(GetDrawableSize().Width) / static_cast<float>(window.Width);
}

void DesktopWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void DesktopWindow::Present() { SDL_GL_SwapWindow(_window); }

void* DesktopWindow::GetProcAddress(const char* name) const { return SDL_GL_GetProcAddress(name); }

}  // namespace platform::desktop
