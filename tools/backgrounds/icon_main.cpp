// lettrova_icon: draws the game's desktop icon as a PNG.
// Usage: lettrova_icon [output.png] [size]   (default: assets/Icons/lettrova.png at 256 px)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Icon.h"

int main(int argc, char** argv) {
  const std::filesystem::path path = argc > 1 ? std::filesystem::path(argv[1])
                                              : std::filesystem::path(LETTROVA_ASSET_DIR) / "Icons" / "lettrova.png";
  const int size = argc > 2 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "size must be 16 to 4096 pixels, not %d\n", size);
    return 1;
  }
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (!backgrounds::WriteRgbaPng(backgrounds::PaintIcon(size), size, path.string())) return 1;
  std::printf("%s\n", path.c_str());
  return 0;
}
