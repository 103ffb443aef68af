// lettrova_validate_content: checks the committed puzzle content and prints the figures.
// Usage: lettrova_validate_content [--assets DIR] [--words DIR]
// Exits 1 when any rule fails; each failure names the file or entry and the rule.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "content/ContentCheck.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = LETTROVA_ASSET_DIR;
  std::filesystem::path words = LETTROVA_WORDS_DIR;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "missing value for %s\n", argv[i]);
      return 2;
    }
    if (!std::strcmp(argv[i], "--assets")) {
      assets = argv[i + 1];
    } else if (!std::strcmp(argv[i], "--words")) {
      words = argv[i + 1];
    } else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return 2;
    }
  }
  const auto report = lettrova::content::CheckContent({assets, words / "blocklist.txt", words / "frequency_de.txt"});
  std::fputs(lettrova::content::FormatFigures(report.figures).c_str(), stdout);
  const size_t shown = std::min<size_t>(report.issues.size(), 200);
  for (size_t i = 0; i < shown; ++i) std::fprintf(stderr, "%s\n", lettrova::content::FormatIssue(report.issues[i]).c_str());
  if (report.issues.empty()) {
    std::puts("content OK");
    return 0;
  }
  std::fprintf(stderr, "%zu issues\n", report.issues.size());
  return 1;
}
