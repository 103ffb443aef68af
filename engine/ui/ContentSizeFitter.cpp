/*
 * Resizes its owner along one axis to the minimum or preferred size LayoutUtility reports, and
 * hashes the inputs that affect this.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  LayoutSizes s = LayoutUtility::GetSizes(Owner(), axis);
  float v = mode == FitMode::MinSize ? s.min : s.preferred;
  RectTransform& t = Owner()->Transform();
  if (axis == 0)
    t.SetWidth(v);
  else
    t.SetHeight(v);
}

size_t ContentSizeFitter::ComputeSignature() const {
  const Object* o = Owner();
  // Three modes per axis make each pair distinct: PreferredSize with MinSize gives 2 * 3 + 1 + 101
  // = 108.
  size_t h = size_t(horizontalFit) * 3 + size_t(verticalFit) + 101;
  Vec2 size = o->Transform().Size();
  HashMix(h, HashFloat(size.x));
  HashMix(h, HashFloat(size.y));
  for (size_t k = 0; k < o->ComponentCount(); ++k) {
    Component* comp = o->ComponentAt(k);
    // Disabled or destroyed components are left out, so toggling one can change the signature.
    if (!comp->Enabled() || comp->IsDestroyed()) continue;
    if (auto* u = AsUi(comp)) HashMix(h, u->LayoutSignature() + u->Kinds());
  }
  return h;
}

}  // namespace engine
