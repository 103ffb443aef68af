#pragma once
// The sizes a layout group reads from one element: the larger of what its own layout group and
// Text compute, replaced by the values its LayoutElement sets.
namespace engine {

class Object;

struct LayoutSizes {
  float min = 0;
  float preferred = 0;  // never below min
  float flexible = 0;
};

class LayoutUtility {
 public:
  /// Minimum, preferred and flexible size of `obj` along `axis` (0 = width, 1 = height).
  static LayoutSizes GetSizes(const Object* obj, int axis);
  static float GetMinSize(const Object* obj, int axis) { return GetSizes(obj, axis).min; }
  static float GetPreferredSize(const Object* obj, int axis) { return GetSizes(obj, axis).preferred; }
  static float GetFlexibleSize(const Object* obj, int axis) { return GetSizes(obj, axis).flexible; }
  /// Whether a parent group leaves `obj` out (inactive, or its LayoutElement ignores layout).
  static bool IgnoresLayout(const Object* obj);
};

}  // namespace engine
