// lettrova_backgrounds: draws every background picture as a PNG.
// Usage: lettrova_backgrounds [output-dir] [width height]
//   (default: the repository's assets/Backgrounds at 720 x 1280; the game scales them to the screen)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Painter.h"
#include "PngFile.h"
#include "Styles.h"

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? std::filesystem::path(argv[1])
                                             : std::filesystem::path(LETTROVA_ASSET_DIR) / "Backgrounds";
  const int width = argc > 3 ? std::atoi(argv[2]) : 720;
  const int height = argc > 3 ? std::atoi(argv[3]) : 1280;
  if (width < 16 || height < 16) {
    std::fprintf(stderr, "size too small: %d x %d\n", width, height);
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  bool ok = true;
  for (const backgrounds::BackgroundStyle& style : backgrounds::AllStyles()) {
    const std::string path = (dir / (style.name + ".png")).string();
    ok = backgrounds::WritePng(backgrounds::Paint(style, width, height), path) && ok;
    std::printf("%s\n", path.c_str());
  }
  return ok ? 0 : 1;
}
