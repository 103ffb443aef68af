#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backgrounds {

// The game's desktop icon at `size` x `size` pixels as 8-bit RGBA rows: a rounded green tile with
// the white letter wheel, five letter discs on its ring and the swipe line joining three of them.
// Edges are anti-aliased by 4 x 4 supersampling; the same size always gives the same pixels.
std::vector<uint8_t> PaintIcon(int size);

// Writes RGBA rows of `size` x `size` as a PNG; false (and prints why) when it cannot.
bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int size, const std::string& path);

}  // namespace backgrounds
