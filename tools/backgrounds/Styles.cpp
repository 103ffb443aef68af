#include "Styles.h"

namespace backgrounds {

std::vector<BackgroundStyle> AllStyles() {
  const Color white = Hex(0xFFFFFF);
  return {
      // Sky blue morning.
      {"bg_1", {Hex(0x9FD3F2), Hex(0xCDE9F8), Hex(0xF1F8FC)}, white, white, {Hex(0xB9DDF0), Hex(0xA4D1EA)}, 11, 8},
      // Mint.
      {"bg_2", {Hex(0xB3E6D2), Hex(0xD9F3E9), Hex(0xF2FBF7)}, white, white, {Hex(0xA6DDC5), Hex(0x91D0B4)}, 23, 9},
      // Peach.
      {"bg_3", {Hex(0xFFCDB0), Hex(0xFFE4D3), Hex(0xFFF4EC)}, Hex(0xFFF6E8), white,
       {Hex(0xF9C6A9), Hex(0xF2B597)}, 37, 8},
      // Lavender.
      {"bg_4", {Hex(0xC6B7EA), Hex(0xE0D7F5), Hex(0xF5F1FB)}, white, white, {Hex(0xC0B0E4), Hex(0xAF9DD9)}, 41, 9},
      // Sand.
      {"bg_5", {Hex(0xE9D5AC), Hex(0xF4E8CF), Hex(0xFBF6EA)}, Hex(0xFFF9EA), white,
       {Hex(0xE3CC9F), Hex(0xD7BD8B)}, 53, 7},
      // Evening rose: lilac sky falling into rose and peach.
      {"bg_6", {Hex(0xC7B3E2), Hex(0xF2C0CF), Hex(0xFFE2D6)}, Hex(0xFFF0E6), white,
       {Hex(0xE8AABA), Hex(0xD998AE)}, 67, 9},
      // Sea foam.
      {"bg_7", {Hex(0x9FD8D8), Hex(0xCBECEA), Hex(0xEEF9F8)}, white, white, {Hex(0x92D0D0), Hex(0x7EC4C5)}, 71, 8},
      // Lemon morning.
      {"bg_8", {Hex(0xF6E7A4), Hex(0xFAF1CC), Hex(0xFDFAEC)}, white, white, {Hex(0xEBDD95), Hex(0xDCCF86)}, 83, 7},
      // Lilac dusk.
      {"bg_9", {Hex(0xA7B2E5), Hex(0xCEC5EE), Hex(0xF1DEF0)}, Hex(0xFDF3FF), white,
       {Hex(0xB9AADF), Hex(0xA596D3)}, 97, 10},
      // Soft sky into lavender: the default.
      {"bg_10", {Hex(0xA6D2F0), Hex(0xD5E3F7), Hex(0xF2E9F8)}, white, white, {Hex(0xC3D5EF), Hex(0xC7BBE6)}, 101, 9},
      // Apricot sunset.
      {"bg_11", {Hex(0xF8C39E), Hex(0xF8D3C8), Hex(0xF7E7EF)}, Hex(0xFFF3E4), white,
       {Hex(0xEFB6A8), Hex(0xE3A5A9)}, 113, 8},
      // Sage.
      {"bg_12", {Hex(0xC4D8B8), Hex(0xDFEBD6), Hex(0xF4F8F0)}, white, white, {Hex(0xB3CCA4), Hex(0xA0BE90)}, 127, 8},
      // Main menu: dawn, blue above, lavender and peach below.
      {"bg_menu", {Hex(0x9CC8EE), Hex(0xE2D4EE), Hex(0xFFE4D2)}, Hex(0xFFF8F0), white,
       {Hex(0xCDB9E2), Hex(0xF0C1B1)}, 131, 12},
      // Loading screen: the calmest, a pale sky with one glow and few discs.
      {"bg_loading", {Hex(0xB6DBF4), Hex(0xE1EDF9), Hex(0xF7F3FB)}, white, white, {}, 139, 5},
  };
}

}  // namespace backgrounds
