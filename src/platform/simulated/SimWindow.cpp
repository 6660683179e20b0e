#include "platform/simulated/SimWindow.h"

namespace platform::simulated {

// The no-graphics path only: the window keeps its size and offers no context.
struct SimWindow::Context {};

SimWindow::SimWindow(Size size, bool /*withGraphics*/) : _size(size) {}
SimWindow::~SimWindow() = default;

Size SimWindow::GetSize() const { return _size; }
Size SimWindow::GetDrawableSize() const { return _size; }
void SimWindow::SetSize(Size size) { _size = size; }
PixelRect SimWindow::GetSafeArea() const { return PixelRect{0, 0, _size.Width, _size.Height}; }
float SimWindow::GetPixelDensity() const { return 1.0f; }
void SimWindow::SetTitle(const std::string& /*title*/) {}
void SimWindow::Present() {}
void* SimWindow::GetProcAddress(const char* /*name*/) const { return nullptr; }
bool SimWindow::HasGraphics() const { return _context != nullptr; }

}  // namespace platform::simulated
