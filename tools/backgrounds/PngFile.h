#pragma once

#include <string>

namespace backgrounds {

class Canvas;

// Writes `canvas` as an 8-bit RGB PNG; returns false (and prints why) when the file cannot be written.
bool WritePng(const Canvas& canvas, const std::string& path);

}  // namespace backgrounds
