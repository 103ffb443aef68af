#pragma once
// Size of the letter wheel for one letter count: the letters' scale and the side of the square
// area the letters sit on (their circle's diameter).
namespace Quillo {

struct ScaleInfo {
  int letterCount = 0;
  /// Scale applied to each letter.
  float letterScale = 1;
  /// Side length of the square wheel area, in canvas units.
  float rectTransformSize = 500;

  /// An independent copy of `s`.
  static ScaleInfo Copy(const ScaleInfo& s) { return s; }
};

}  // namespace Quillo
