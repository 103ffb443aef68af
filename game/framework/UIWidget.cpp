/*
 * Reaches an element's rectangle and opacity group through its owner, and hides the element by
 * making it transparent and unresponsive while its object stays active.
 */
#include "game/framework/UIWidget.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Vesk {

engine::RectTransform& UIWidget::RectT() const { return Owner()->Transform(); }

engine::CanvasGroup* UIWidget::CG() const { return Owner()->GetOrAddComponent<engine::CanvasGroup>(); }

void UIWidget::SetVisible(bool visible) const {
  engine::CanvasGroup* g = CG();
  g->SetAlpha(visible ? 1.f : 0.f);
  g->interactable = visible;
  g->blocksRaycasts = visible;
}

}  // namespace Vesk
