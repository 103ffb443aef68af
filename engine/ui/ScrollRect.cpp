/*
 * Moves a content rectangle inside a viewport by changing its anchored position. Dragging places
 * the content directly from the pointer, while LateUpdate handles springing back, coasting, speed
 * measurement and the change signal. Both rely on Bounds for the two rectangles in viewport space
 * and on CalculateOffset for the correction that brings the content back to an edge. Y grows
 * downwards here, so scrolling towards the end makes the content's position smaller.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {
// Damps a pull past the edge so that it approaches viewSize but never reaches it: 100 past the
// edge of a 100 view gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

// Critically damped spring toward `target` (the usual smooth-damp), advancing `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Both tests agree when the step passed the target: from 0 towards 10, an out of 10.2 becomes 10
  // and the velocity 0.
  if ((target - current > 0) == (out > target)) {  // overshot: stop at the target
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// Maps two opposite corners through world space; the min and fabs keep the result positive when a
// scale mirrors it.
Rect BoundsIn(const Object* space, const Object* o) {
  Rect r = o->Transform().LocalRect();
  const Affine xf = space->Transform().LocalToWorld().Inverse() * o->Transform().LocalToWorld();
  Vec2 a = xf.Apply({r.x, r.y}), b = xf.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

Object* ScrollRect::View() const {
  Object* v = viewport.Get();
  return v ? v : Owner();
}

bool ScrollRect::Bounds(Rect& view, Rect& cb) const {
  Object* c = content.Get();
  if (!c) return false;
  Object* v = View();
  view = v->Transform().LocalRect();
  cb = BoundsIn(v, c);
  // Content smaller than the view counts as view-sized, placed by the content's pivot.
  Vec2 pivot = c->Transform().Pivot();
  // Padding by the pivot makes small content rest where its pivot puts it: 100 wide in a 300 view
  // with pivot 0.5 moves x back by 100 and widens to 300, so nothing is left to scroll.
  if (cb.w < view.w) {
    cb.x -= (view.w - cb.w) * pivot.x;
    cb.w = view.w;
  }
  if (cb.h < view.h) {
    cb.y -= (view.h - cb.h) * pivot.y;
    cb.h = view.h;
  }
  return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == ScrollMovement::Unrestricted) return offset;
  Rect view, cb;
  if (!Bounds(view, cb)) return offset;
  // Content from -310 to 190 in a view from 0 to 200 ends 10 short, so the offset is +10. A gap at
  // the top or left is handled first; after the padding in Bounds the content is at least
  // view-sized, so both sides cannot gap at once.
  float minX = cb.x + delta.x, maxX = cb.x + cb.w + delta.x;
  float minY = cb.y + delta.y, maxY = cb.y + cb.h + delta.y;
  if (horizontal) {
    if (minX > view.x) offset.x = view.x - minX;
    else if (maxX < view.x + view.w) offset.x = view.x + view.w - maxX;
  }
  if (vertical) {
    if (minY > view.y) offset.y = view.y - minY;
    else if (maxY < view.y + view.h) offset.y = view.y + view.h - maxY;
  }
  return offset;
}

Vec2 ScrollRect::ContentPosition() const {
  Object* c = content.Get();
  return c ? c->Transform().AnchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 p) {
  Object* c = content.Get();
  if (!c) return;
  Vec2 cur = c->Transform().AnchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p == cur) return;
  c->Transform().SetAnchoredPosition(p);
}

Vec2 ScrollRect::NormalizedPosition() const {
  Rect view, cb;
  if (!Bounds(view, cb)) return {};
  Vec2 n{};
  float hiddenX = cb.w - view.w, hiddenY = cb.h - view.h;
  // With nothing hidden the division would be by about zero, so the resting values are used: left
  // edge and top edge.
  n.x = hiddenX > 0.001f ? (view.x - cb.x) / hiddenX : 0.f;
  n.y = hiddenY > 0.001f ? ((cb.y + cb.h) - (view.y + view.h)) / hiddenY : 1.f;
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  // The hidden size comes from the content's size, so pending layout has to be applied before
  // measuring.
  if (Object* c = content.Get()) UiLayout::RebuildNow(c);
  Rect view, cb;
  if (!Bounds(view, cb)) return;
  Vec2 pos = ContentPosition();
  float hiddenX = cb.w - view.w, hiddenY = cb.h - view.h;
  if (horizontal) pos.x += (view.x - Clamp01(n.x) * std::max(0.f, hiddenX)) - cb.x;
  // With content 500 and view 200, y = 1 puts the content's bottom 300 below the view's bottom,
  // which shows the top; y = 0 lines the bottoms up.
  if (vertical) pos.y += (view.y + view.h + Clamp01(n.y) * std::max(0.f, hiddenY)) - (cb.y + cb.h);
  velocity_ = {};
  SetContentPosition(pos);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::ScrollTo(const Object* item) {
  Object* c = content.Get();
  if (!c || !item || !item->IsChildOf(c)) return;
  UiLayout::RebuildNow(c);
  Rect ib = BoundsIn(View(), item);
  Rect view = View()->Transform().LocalRect();
  Vec2 pos = ContentPosition() + Vec2{view.x - ib.x, view.y - ib.y};
  Vec2 delta = pos - ContentPosition();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Items near the end cannot reach the top edge: for content 500, view 200 and an item at 400,
  // the move of -400 is corrected by +100 to -300.
  if (movementType != ScrollMovement::Unrestricted) delta += CalculateOffset(delta);
  velocity_ = {};
  SetContentPosition(ContentPosition() + delta);
}

void ScrollRect::OnDisable() {
  // Clearing havePrev_ as well keeps a move made while disabled from being measured as speed.
  dragging_ = false;
  velocity_ = {};
  havePrev_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content.Get()) return;
  dragging_ = true;
  velocity_ = {};
  // Measured from the press, so the content stays under the finger once the drag starts.
  pointerStart_ = View()->Transform().WorldToLocal(e.pressPosition);
  contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content.Get()) return;
  Vec2 local = View()->Transform().WorldToLocal(e.position);
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 cur = ContentPosition();
  if (!horizontal) pos.x = cur.x;
  if (!vertical) pos.y = cur.y;
  // The offset first pulls the content back to the edge; Elastic then lets it out again by the
  // damped share, while Clamped stays on the edge.
  Vec2 offset = CalculateOffset(pos - cur);
  pos += offset;
  if (movementType == ScrollMovement::Elastic) {
    Rect view = View()->Transform().LocalRect();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.w);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.h);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  Object* c = content.Get();
  if (!c) return;
  float dt = Time::UnscaledDelta();
  Vec2 pos = ContentPosition();
  Vec2 offset = CalculateOffset({});
  // Skipped during a drag, when OnDrag owns the position, and when time stands still.
  if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity_.x, &velocity_.y};
    float off[2] = {offset.x, offset.y};
    bool axisOn[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
      if (!axisOn[a]) {
        *v[a] = 0;
        continue;
      }
      if (movementType == ScrollMovement::Elastic && std::fabs(off[a]) < 0.05f && std::fabs(*v[a]) < 1) {
        *p[a] += off[a];  // close enough: settle exactly on the edge
        *v[a] = 0;
      } else if (movementType == ScrollMovement::Elastic && off[a] != 0) {
        // The target is the edge itself, recomputed each frame from the remaining offset.
        float speed = *v[a];
        *p[a] = SmoothDamp(*p[a], *p[a] + off[a], speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        *v[a] = speed;
      } else if (inertia) {
        *v[a] *= std::pow(decelerationRate, dt);
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took. Below 1 it stops, as the
        // decay alone would never reach zero.
        if (std::fabs(*v[a]) < 1) *v[a] = 0;
        *p[a] += *v[a] * dt;
      } else {
        *v[a] = 0;
      }
    }
    // Clamped has no spring, so any excess is removed within the same frame.
    if (movementType == ScrollMovement::Clamped) pos += CalculateOffset(pos - ContentPosition());
    SetContentPosition(pos);
  }
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    Vec2 now = (ContentPosition() - prevPosition_) / dt;
    // Blending evens out jerky pointer input: at 60 frames a second each frame contributes about
    // 17%, and from 0.1 seconds upwards the measured speed is taken whole. The result is the speed
    // coasting starts with on release.
    float t = std::min(1.f, dt * 10);
    velocity_ = {Lerp(velocity_.x, now.x, t), Lerp(velocity_.y, now.y, t)};
  }
  prevPosition_ = ContentPosition();
  havePrev_ = true;
  Vec2 n = NormalizedPosition();
  if (!(n == lastNormalized_)) {
    // Stored before emitting, so a listener that reads or moves the content does not affect this
    // comparison.
    lastNormalized_ = n;
    onValueChanged.Emit(n);
  }
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content.Remap(map);
  viewport.Remap(map);
}

}  // namespace engine
