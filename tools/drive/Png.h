#pragma once
#include <string>

#include "DriveTarget.h"

namespace drive {

/// Writes the image as a PNG file, making missing folders. Returns an empty string, or why not.
std::string WritePng(const Image& image, const std::string& path);

}  // namespace drive
