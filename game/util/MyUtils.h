#pragma once
// Small operations shared by many features: the countdown text of every timer, colour parsing,
// random identifiers and distinct indices, counting tweens, letter tests and a few conversions.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Math.h"

namespace Quillo {

/// A point or direction in 3D.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

class MyUtils {
 public:
  /// The countdown text: "00:00:00" for 0 or less, "SSs" under a minute, "MM:SS" under an hour,
  /// else "HH:MM:SS" with the total hours (more than two digits once past 99 hours).
  static std::string ConvertSecoundToTimeSpecial(int seconds);
  /// The colour of an HTML colour text ("#RRGGBB", "#RRGGBBAA" or a colour name such as "red");
  /// white when the text cannot be parsed.
  static engine::Color HexToColor(std::string_view hexColor);
  /// `size` characters drawn uniformly from "A".."Z" and "0".."9".
  static std::string RandomID(int size);
  /// `lengthList` distinct numbers of [minNumber, maxNumber), in the order drawn; needs
  /// lengthList <= maxNumber - minNumber (a longer list stops at the numbers there are).
  static std::vector<int> GetListIndexNotSameType(int lengthList, int minNumber, int maxNumber);
  /// Tweens a value from `from` to `to` in `time` seconds, calling `onUpdate` with each new value
  /// and `onComplete` at the end (either may be empty); the handle stops it.
  static engine::TweenHandle TweenValue(float from, float to, std::function<void(float)> onUpdate,
                                        std::function<void()> onComplete, float time);
  /// The same for whole numbers (the value is rounded).
  static engine::TweenHandle TweenValue(int from, int to, std::function<void(int)> onUpdate,
                                        std::function<void()> onComplete, float time);
  /// True for a-z, A-Z and the umlauts Ä, Ö, Ü in either case; ß and all else give false.
  static bool IsAlphabetChar(char32_t c);
  /// False unless `c` is exactly one UTF-8 character, then as above.
  static bool IsAlphabetChar(std::string_view c);
  /// `nameFile` with every ".png" and ".jpg" removed.
  static std::string GetNameImageWithoutExtension(std::string nameFile);
  /// "x,y,z" as a vector; a missing or unreadable part is 0.
  static Vector3 ConverStringToVector3(std::string_view vector);
  /// The straight-line distance between two points.
  static float Distance(const Vector3& start, const Vector3& destination);
};

}  // namespace Quillo
