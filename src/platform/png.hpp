// Writing the screen as it shows, palette applied, to a 640 x 350 RGB PNG file.
#pragma once

#include <string>

namespace tolvane {

class Framebuffer;

// Returns false when the file cannot be written.
bool write_png(const std::string& path, const Framebuffer& screen);

}  // namespace tolvane
