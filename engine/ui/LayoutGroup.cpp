/*
 * Gathers the children a group arranges, hashes what its layout depends on, and gives concrete
 * groups the arithmetic for placing children. The totals stored per axis are what
 * LayoutUtility::GetSizes reads for a parent group, which is how nested groups pass their sizes
 * upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::CollectChildren() {
  children_.clear();
  const Object* o = Owner();
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    Object* c = o->Child(i);
    if (!LayoutUtility::IgnoresLayout(c)) children_.push_back(c);
  }
}

size_t LayoutGroup::ComputeSignature() const {
  const Object* o = Owner();
  size_t h = SettingsSignature();
  HashMix(h, HashFloat(padding.left));
  HashMix(h, HashFloat(padding.top));
  HashMix(h, HashFloat(padding.right));
  HashMix(h, HashFloat(padding.bottom));
  HashMix(h, size_t(childAlignment));
  Vec2 size = o->Transform().Size();
  HashMix(h, HashFloat(size.x));
  HashMix(h, HashFloat(size.y));
  HashMix(h, o->ChildCount());
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    const Object* c = o->Child(i);
    HashMix(h, reinterpret_cast<size_t>(c));
    HashMix(h, c->ActiveSelf() && !c->IsDestroyed());
    // A hidden child adds just its address and inactive flag, so resizing it while hidden does not
    // change the signature.
    if (!c->ActiveSelf()) continue;
    Vec2 cs = c->Transform().Size();
    HashMix(h, HashFloat(cs.x));
    HashMix(h, HashFloat(cs.y));
    for (size_t k = 0; k < c->ComponentCount(); ++k) {
      Component* comp = c->ComponentAt(k);
      if (!comp->Enabled() || comp->IsDestroyed()) continue;
      if (auto* u = AsUi(comp)) HashMix(h, u->LayoutSignature() + u->Kinds());
    }
  }
  return h;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = int(childAlignment);
  // The enum runs row by row, three to a row: MiddleRight is 5, giving 5 % 3 = 2, so 1.0 across,
  // and 5 / 3 = 1, so 0.5 down.
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  Vec2 size = Owner()->Transform().Size();
  float available = axis == 0 ? size.x : size.y;
  // Width 200, padding 10 on both sides and a block of 100 leave 80; centred, the block starts at
  // 10 + 40 = 50. A block that is too large makes this negative, so centred or far-edge alignment
  // starts it before the padding.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Object* child, int axis, float pos, float size) {
  RectTransform& t = child->Transform();
  // Anchored at the top-left corner, keeping the current size on the axis not being set.
  Vec2 sd = t.Size();
  if (size >= 0) {
    if (axis == 0) sd.x = size; else sd.y = size;
  }
  // The size was read before this because with both anchors on one point the size delta is the
  // size itself.
  t.SetAnchors({0, 0}, {0, 0});
  t.SetSizeDelta(sd);
  float s = axis == 0 ? sd.x : sd.y;
  Vec2 ap = t.AnchoredPosition();
  Vec2 pivot = t.Pivot();
  // The anchored position refers to the pivot: pos 10, size 40 and pivot 0.5 give 30.
  if (axis == 0) ap.x = pos + s * pivot.x; else ap.y = pos + s * pivot.y;
  t.SetAnchoredPosition(ap);
}

}  // namespace engine
