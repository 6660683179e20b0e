/*
 * Makes an OpenGL ES 3.0 context through EGL without showing anything, and answers size questions
 * from a stored value. The constructor tries a surfaceless display first, then the default display
 * with a pbuffer. It builds the context in a local object and hands it to the window only once it
 * is current. A failure on the way therefore leaves a window that still has its size but no
 * graphics, and both HasGraphics and GetProcAddress tell this from the same pointer.
 */
#include "platform/simulated/SimWindow.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace platform::simulated {

// The context and where it came from. The default framebuffer is never drawn to: the renderer
// makes its own, so a surfaceless context is enough and the pbuffer is only a fallback.
struct SimWindow::Context {
    EGLDisplay Display = EGL_NO_DISPLAY;
    EGLContext Gl = EGL_NO_CONTEXT;
    EGLSurface Surface = EGL_NO_SURFACE;

    // Also cleans up after a constructor that gave up halfway, so each handle is checked first.
    // The context is released from the thread before anything is destroyed, because EGL puts off
    // destroying what is still current.
    ~Context() {
        if (Display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (Surface != EGL_NO_SURFACE) eglDestroySurface(Display, Surface);
        if (Gl != EGL_NO_CONTEXT) eglDestroyContext(Display, Gl);
        // The display stays initialised for the life of the process, as a desktop's display does:
        // terminating it makes the software driver drop thread state it never frees, and the next
        // window initialises the same display again at no cost.
    }
};

namespace {

// Matches whole words of a space-separated list, since one extension's name can begin another's.
// Looking for "EGL_A" in "EGL_AB EGL_A", the hit at 0 is followed by 'B' and refused; the hit at 7
// has a space before it and the end after it, so it counts.
bool HasExtension(const char* list, const char* name) {
    if (list == nullptr) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == list || at[-1] == ' ';
        const bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord) return true;
    }
    return false;
}

EGLDisplay SurfacelessDisplay() {
    // Asking without a display gives the client extensions. An EGL that cannot tell them returns
    // null, which HasExtension takes as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool Initialise(EGLDisplay display) {
    EGLint major = 0;
    EGLint minor = 0;
    return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor) == EGL_TRUE;
}

}  // namespace

SimWindow::SimWindow(Size size, bool withGraphics) : _size(size) {
    if (!withGraphics) return;
    auto context = std::make_unique<Context>();

    bool surfaceless = true;
    context->Display = SurfacelessDisplay();
    if (!Initialise(context->Display)) {
        surfaceless = false;
        context->Display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (!Initialise(context->Display)) {
            spdlog::warn("[Window] no EGL display, drawing is off");
            // Keeps the destructor from calling EGL on a display that was not initialised.
            context->Display = EGL_NO_DISPLAY;
            return;
        }
    }
    eglBindAPI(EGL_OPENGL_ES_API);

    // A surface type of 0 asks for no kind of surface. It has to be spelt out, because EGL's
    // default demands window support.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (eglChooseConfig(context->Display, configAttributes, &config, 1, &configCount) != EGL_TRUE ||
        configCount == 0) {
        spdlog::warn("[Window] no EGL config for OpenGL ES 3, drawing is off");
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context->Gl = eglCreateContext(context->Display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context->Gl == EGL_NO_CONTEXT) {
        spdlog::warn("[Window] no OpenGL ES 3.0 context, drawing is off");
        return;
    }
    if (!surfaceless) {
        // One pixel is enough, as the surface only serves to make the context current.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        context->Surface = eglCreatePbufferSurface(context->Display, config, pbufferAttributes);
    }
    if (eglMakeCurrent(context->Display, context->Surface, context->Surface, context->Gl) != EGL_TRUE) {
        spdlog::warn("[Window] could not make the GL context current, drawing is off");
        return;
    }
    _context = std::move(context);
}

// Defaulted here and not in the header, because deleting the Context needs its full definition.
SimWindow::~SimWindow() = default;

Size SimWindow::GetSize() const { return _size; }
Size SimWindow::GetDrawableSize() const { return _size; }
void SimWindow::SetSize(Size size) { _size = size; }
PixelRect SimWindow::GetSafeArea() const { return {0, 0, _size.Width, _size.Height}; }
float SimWindow::GetPixelDensity() const { return 1.0f; }
void SimWindow::SetTitle(const std::string&) {}
void SimWindow::Present() {}

void* SimWindow::GetProcAddress(const char* name) const {
    if (!_context) return nullptr;
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

bool SimWindow::HasGraphics() const { return _context != nullptr; }

}  // namespace platform::simulated
