/*
 * Turns input events into calls on the handler interfaces of scene objects. HandleInput converts
 * pixels to canvas units and feeds PointerDown, PointerMove and PointerUp, which raycast the
 * scenes, find the nearest handler at or above the hit, and call it. One shared State carries the
 * press, click and drag targets, the hover chain and the focused field from event to event.
 * Handlers run in the middle of these steps, so targets are held as UiRef and looked up again
 * before use. Text and keys go to the focused field first, then to Keyboard.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRef.h"

namespace engine {
namespace {
struct State {
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vec2 pressPos, lastPos;
  UiRef<Object> press, click, drag;
  std::vector<UiRef<Object>> hovered;  // the hovered object and its ancestors
  UiRef<InputField> focus;
  float threshold = 10;
  bool inFocusChange = false;
};
State& S() {
  static State s;
  return s;
}

// Accepts null, so callers can pass the result of an empty reference or a missed raycast.
bool Receives(const Object* o) { return o && o->ActiveInHierarchy() && !o->IsDestroyed(); }

// The first live component of `o` implementing I.
template <class I>
I* HandlerOn(const Object* o) {
  if (!Receives(o)) return nullptr;
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(c)) return h;
  }
  return nullptr;
}

// The hit object or its nearest ancestor with a handler of I.
template <class I>
Object* HandlerObject(Object* start) {
  // Starts at the hit itself, so a label inside a button leads to the button when the label has no
  // live handler of this kind.
  for (Object* o = start; o; o = o->Parent())
    if (HandlerOn<I>(o)) return o;
  return nullptr;
}

template <class I, class Fn>
bool Execute(Object* o, Fn fn) {
  I* h = HandlerOn<I>(o);
  if (!h) return false;
  fn(*h);
  return true;
}

// Appends hits in drawing order, parent before children. `blocked` is passed by value, so a group
// affects its own subtree and not its siblings.
void Walk(Object* o, Vec2 p, bool blocked, std::vector<RaycastHit>& out) {
  // One pass over the components: groups and masks first, then the graphics.
  Graphic* graphics[8];
  int ng = 0;
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    auto* u = AsUi(c);
    if (!u) continue;
    unsigned k = u->Kinds();
    if (k & kUiCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(u);
      // A group that ignores its parents starts afresh from its own switch; otherwise a block from
      // above stays in force.
      blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    }
    // Outside a mask the children are skipped as well, even where they reach beyond its bounds.
    if ((k & kUiMask) && !o->Transform().WorldBounds().Contains(p)) return;
    if ((k & kUiGraphic) && ng < 8) graphics[ng++] = static_cast<Graphic*>(u);
  }
  if (!blocked) {
    Vec2 local{};
    bool haveLocal = false;
    for (int i = 0; i < ng; ++i) {
      if (!graphics[i]->raycastTarget) continue;
      // The point is converted at most once per object, and only if a graphic wants raycasts.
      if (!haveLocal) { local = o->Transform().WorldToLocal(p); haveLocal = true; }
      if (graphics[i]->HitTest(local)) {
        out.push_back({o, graphics[i]});
        // One hit per object is enough, however many of its graphics lie under the point.
        break;
      }
    }
  }
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    Object* ch = o->Child(i);
    if (ch->ActiveInHierarchy() && !ch->IsDestroyed()) Walk(ch, p, blocked, out);
  }
}

PointerEventData MakeData(Vec2 pos, Object* current) {
  State& s = S();
  PointerEventData d;
  d.position = pos;
  d.pressPosition = s.pressPos;
  // Measured from the previous event, so callers build the data before they move `lastPos`: from
  // (10, 10) to (14, 7) gives (4, -3).
  d.delta = pos - s.lastPos;
  d.pointerPress = s.press.Get();
  d.pointerCurrent = current;
  d.dragging = s.dragging;
  return d;
}

// Compares the old and new ancestor chains and notifies only the difference. Moving between two
// children of one panel exits the first and enters the second, while the panel hears nothing.
// Exits run from the innermost object outwards, before the enters.
void UpdateHover(Object* current, Vec2 pos) {
  State& s = S();
  std::vector<Object*> now;
  for (Object* o = current; o; o = o->Parent()) now.push_back(o);
  std::vector<Object*> before;
  for (auto& r : s.hovered)
    if (Object* o = r.Get()) before.push_back(o);
  PointerEventData d = MakeData(pos, current);
  for (Object* o : before)
    if (std::find(now.begin(), now.end(), o) == now.end())
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  s.hovered.clear();
  for (Object* o : now) s.hovered.emplace_back(o);
  for (auto it = now.rbegin(); it != now.rend(); ++it)  // outermost first
    if (std::find(before.begin(), before.end(), *it) == before.end())
      Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}
}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 p) {
  std::vector<RaycastHit> out;
  for (Scene* sc : SceneManager::Scenes())
    if (sc->IsLoaded() && sc->Root()->ActiveInHierarchy()) Walk(sc->Root(), p, false, out);
  // Walk lists what is drawn later further back, so reversing puts the topmost hit first, with
  // later scenes ahead of earlier ones.
  std::reverse(out.begin(), out.end());
  return out;
}

Object* EventSystem::Raycast(Vec2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::PointerDown(Vec2 pos) {
  State& s = S();
  if (s.down) PointerUp(s.lastPos);  // a lost release: finish the old press first
  Object* current = Raycast(pos);
  UpdateHover(current, pos);
  s.down = true;
  s.dragging = false;
  s.eligibleForClick = true;
  s.pressPos = pos;
  s.lastPos = pos;

  if (InputField* f = s.focus.Get()) {
    Object* fo = f->Owner();
    // A press on the field or on one of its descendants keeps the focus. Elsewhere the field loses
    // it before the press handlers run.
    if (!current || !(current == fo || current->IsChildOf(fo))) SetFocus(nullptr);
  }

  Object* pressed = HandlerObject<IPointerDownHandler>(current);
  Object* clickObj = HandlerObject<IPointerClickHandler>(current);
  // Without a down handler the click target counts as pressed. The three targets are found
  // separately, so a button in a list can take the click while the list takes the drag.
  s.press = pressed ? pressed : clickObj;
  s.click = clickObj;
  s.drag = HandlerObject<IDragHandler>(current);
  if (pressed) {
    PointerEventData d = MakeData(pos, current);
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  }
}

void EventSystem::PointerMove(Vec2 pos) {
  State& s = S();
  Object* current = Raycast(pos);
  UpdateHover(current, pos);
  if (s.down) {
    Object* drag = s.drag.Get();
    IDragHandler* dh = HandlerOn<IDragHandler>(drag);
    // The distance is taken from the press point, not the last move. With the default of 10, a
    // press at (100, 100) and a move to (106, 108) is exactly 10 away and starts the drag.
    if (dh && !s.dragging &&
        (Vec2::Distance(pos, s.pressPos) >= s.threshold || !dh->UsesDragThreshold())) {
      s.dragging = true;
      // A drag rules out the click for the rest of this press, even if the pointer returns to its
      // start.
      s.eligibleForClick = false;
      PointerEventData d = MakeData(pos, current);
      Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      // A drag taken by another element (a list around a button) releases the pressed one.
      Object* pressed = s.press.Get();
      if (pressed && pressed != drag) {
        PointerEventData u = MakeData(pos, current);
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(u); });
        // Cleared so that PointerUp does not send this element a second release.
        s.press = nullptr;
      }
    }
    // The handler is looked up again because the begin callbacks may have disabled or removed it.
    // The move that starts a drag also delivers its first OnDrag.
    if (s.dragging && (dh = HandlerOn<IDragHandler>(s.drag.Get()))) {
      PointerEventData d = MakeData(pos, current);
      dh->OnDrag(d);
    }
  }
  s.lastPos = pos;
}

void EventSystem::PointerUp(Vec2 pos) {
  State& s = S();
  // A release without a press is ignored, including one that follows the release forced by
  // PointerDown.
  if (!s.down) return;
  Object* current = Raycast(pos);
  PointerEventData d = MakeData(pos, current);
  if (Object* pressed = s.press.Get())
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  Object* clickObj = s.click.Get();
  // Compares handler objects, not raw hits: pressing a button's icon and releasing on its label is
  // still a click. The order is up, click, end of drag.
  if (s.eligibleForClick && clickObj && HandlerObject<IPointerClickHandler>(current) == clickObj)
    Execute<IPointerClickHandler>(clickObj, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (s.dragging)
    if (Object* drag = s.drag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared after the handlers, so during them IsPointerDown() and IsDragging() still describe the
  // press that is ending.
  s.down = false;
  s.dragging = false;
  s.eligibleForClick = false;
  s.press = nullptr;
  s.click = nullptr;
  s.drag = nullptr;
  s.lastPos = pos;
}

bool EventSystem::IsPointerDown() { return S().down; }
Object* EventSystem::PressedObject() { return S().press.Get(); }
bool EventSystem::IsDragging() { return S().dragging; }

void EventSystem::HandleInput(const InputEvent& e) {
  switch (e.type) {
    case InputType::PointerDown: PointerDown(UiCanvas::PixelsToCanvas(e.pos)); break;
    case InputType::PointerMove: PointerMove(UiCanvas::PixelsToCanvas(e.pos)); break;
    case InputType::PointerUp: PointerUp(UiCanvas::PixelsToCanvas(e.pos)); break;
    case InputType::Back:
      // An open keyboard consumer gets the first chance at Back; Input sees it only when the offer
      // is declined.
      if (!Keyboard::Offer({KeyCommand::Escape, {}})) Input::PressBack();
      break;
    case InputType::Resized:  // carries the new output size in pixels
      // A size with a zero or negative side is ignored and the previous output size stays.
      if (e.pos.x > 0 && e.pos.y > 0) UiCanvas::SetOutputSize(e.pos.x, e.pos.y);
      break;
    case InputType::TextInput:
      if (InputField* f = Focused()) f->AppendText(e.text);
      else Keyboard::Offer({KeyCommand::Text, e.text});
      break;
    case InputType::KeyBackspace:
      if (InputField* f = Focused()) f->Backspace();
      else Keyboard::Offer({KeyCommand::Backspace, {}});
      break;
    case InputType::KeyEnter:
      if (InputField* f = Focused()) f->Submit();
      else Keyboard::Offer({KeyCommand::Enter, {}});
      break;
    default: break;
  }
}

// Negative values become 0, and at 0 the first move after a press starts the drag.
void EventSystem::SetDragThreshold(float units) { S().threshold = std::max(0.f, units); }
float EventSystem::DragThreshold() { return S().threshold; }

InputField* EventSystem::Focused() { return S().focus.Get(); }

void EventSystem::SetFocus(InputField* field) {
  State& s = S();
  InputField* old = s.focus.Get();
  if (old == field || s.inFocusChange) return;
  s.inFocusChange = true;  // the end-edit callbacks may move the focus again: ignore that
  // Set before the callbacks, so Focused() already returns the new field, or null, while the old
  // one handles its loss.
  s.focus = field;
  if (old) old->OnFocusLost();
  if (field) field->OnFocusGained();
  s.inFocusChange = false;
}

void EventSystem::Reset() {
  State& s = S();
  float threshold = 10;
  // Forgets press, hover and focus without telling anyone: no release, exit or focus-lost callback
  // runs.
  s = State{};
  s.threshold = threshold;
}

}  // namespace engine
