/*
 * Draws the UI by walking each loaded scene's objects depth first and handing their graphics to
 * the painter. Opacity and the clip rectangle travel down as arguments, so what one child does to
 * them never reaches its siblings. Draw clears the shared counters and fixes the canvas mapping
 * before the walks start, and Stats hands out what they counted.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCanvas.h"

namespace engine {
namespace {
UiDrawStats gStats;

bool Overlaps(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap: x 0 with width 10
  // against x 10 fails on 10 < 10.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Pass {
  Painter& painter;
  Affine canvasXf;
};

void DrawNode(Pass& pass, Object* o, float alpha, const Rect& clip) {
  gStats.visited++;
  Graphic* graphics[8];
  int ng = 0;
  bool mask = false;
  // All components are read before anything is drawn, so a canvas group listed after a graphic
  // still fades it: 0.8 from above and a group at 0.5 give 0.4.
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    auto* u = AsUi(c);
    if (!u) continue;
    unsigned k = u->Kinds();
    if (k & kUiCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(u);
      alpha = g->ignoreParentGroups ? g->GetAlpha() : alpha * g->GetAlpha();
    }
    if (k & kUiSelectable) alpha *= static_cast<Selectable*>(u)->DisplayAlpha();
    if (k & kUiMask) mask = true;
    if ((k & kUiGraphic) && ng < 8) graphics[ng++] = static_cast<Graphic*>(u);
  }
  if (alpha <= 0.001f) return;  // nothing below can show

  if (ng > 0) {
    const Affine xf = pass.canvasXf * o->Transform().LocalToWorld();
    Rect px = UiCanvas::CanvasRectToPixels(o->Transform().WorldBounds());
    bool visible = Overlaps(px, clip);
    for (int i = 0; i < ng; ++i) {
      Graphic* g = graphics[i];
      if (g->GetColor().a == 0) continue;
      // Only graphics that stay inside their rectangle can be skipped by it; the children are
      // still walked, as they may lie elsewhere.
      if (!visible && g->DrawsInsideRect()) {
        gStats.culled++;
        continue;
      }
      g->Draw(pass.painter, xf, alpha);
      gStats.drawn++;
    }
  }
  if (o->ChildCount() == 0) return;
  Rect childClip = clip;
  if (mask) {
    childClip = clip.Intersect(UiCanvas::CanvasRectToPixels(o->Transform().WorldBounds()));
    // Returning before PushClip keeps pushes and pops paired.
    if (childClip.w <= 0 || childClip.h <= 0) return;
    pass.painter.PushClip(childClip);
  }
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    Object* ch = o->Child(i);
    if (ch->ActiveInHierarchy() && !ch->IsDestroyed()) DrawNode(pass, ch, alpha, childClip);
  }
  if (mask) pass.painter.PopClip();
}
}  // namespace

void UiRenderer::Draw(Painter& painter) {
  gStats = {};
  Vec2 out = painter.Backend().OutputSize();
  UiCanvas::SetOutputSize(out.x, out.y);
  Pass pass{painter, UiCanvas::CanvasToPixelsTransform()};
  Rect screen{0, 0, out.x, out.y};
  for (Scene* sc : SceneManager::Scenes())
    if (sc->IsLoaded() && sc->Root()->ActiveInHierarchy()) DrawNode(pass, sc->Root(), 1.f, screen);
  Color bar = UiCanvas::BarColor();
  if (bar.a > 0)
    for (const Rect& r : UiCanvas::Bars()) painter.FillRect(Affine{}, r, bar);
}

UiDrawStats UiRenderer::Stats() { return gStats; }

}  // namespace engine
