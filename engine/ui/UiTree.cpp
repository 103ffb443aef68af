/*
 * Reads the active UI without drawing it, either copying it into plain nodes or searching it for a
 * name. Both walks start at each loaded scene's root and use Apply to fold an object's canvas
 * groups into the opacity and interactability it inherits. That state is passed by value from
 * parent to child, so siblings start from the same values.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
struct Inherited {
  float alpha = 1;
  bool interactable = true;
};

// Applies the object's canvas groups to what it inherits; returns its widget, if any.
Selectable* Apply(const Object* o, Inherited& in, const Text** text) {
  Selectable* sel = nullptr;
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    auto* u = AsUi(c);
    if (!u) continue;
    unsigned k = u->Kinds();
    if (k & kUiCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(u);
      bool allow = g->interactable && g->blocksRaycasts;
      // A group that ignores its parents replaces the inherited state: under opacity 0.5, a group
      // at 0.8 gives 0.8 here and 0.4 in the other branch.
      if (g->ignoreParentGroups) {
        in.alpha = g->GetAlpha();
        in.interactable = allow;
      } else {
        in.alpha *= g->GetAlpha();
        in.interactable = in.interactable && allow;
      }
    }
    // The first enabled widget and the first enabled text in component order win.
    if ((k & kUiSelectable) && !sel) sel = static_cast<Selectable*>(u);
    if ((k & kUiText) && text && !*text) *text = static_cast<const Text*>(u);
  }
  return sel;
}

UiNode Build(const Object* o, Inherited in) {
  UiNode n;
  const Text* text = nullptr;
  Selectable* sel = Apply(o, in, &text);
  n.name = o->Name();
  n.rect = o->Transform().WorldBounds();
  if (text) {
    n.hasText = true;
    n.text = text->GetText();
  }
  n.visible = in.alpha > 0;
  // A disabled widget marks only its own node; children inherit the groups' state alone.
  n.interactable = in.interactable && (!sel || sel->interactable);
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    const Object* ch = o->Child(i);
    if (ch->ActiveInHierarchy() && !ch->IsDestroyed()) n.children.push_back(Build(ch, in));
  }
  return n;
}

Object* Find(Object* o, std::string_view name, Inherited in) {
  Apply(o, in, nullptr);
  // Zero opacity ends the search of this whole subtree.
  if (in.alpha <= 0) return nullptr;
  // An object without a parent is passed over even when its name matches, but its children are
  // still searched.
  if (o->Name() == name && o->Parent()) return o;
  for (size_t i = 0; i < o->ChildCount(); ++i) {
    Object* ch = o->Child(i);
    if (!ch->ActiveInHierarchy() || ch->IsDestroyed()) continue;
    if (Object* f = Find(ch, name, in)) return f;
  }
  return nullptr;
}
}  // namespace

UiNode UiTree::Snapshot() {
  UiNode root;
  root.name = "Canvas";
  Vec2 c = CanvasSize();
  root.rect = {0, 0, c.x, c.y};
  root.visible = true;
  root.interactable = true;
  for (Scene* sc : SceneManager::Scenes()) {
    if (!sc->IsLoaded() || !sc->Root()->ActiveInHierarchy()) continue;
    UiNode n = Build(sc->Root(), {});
    // The scene's name replaces the root object's name that Build filled in.
    n.name = sc->Name();
    root.children.push_back(std::move(n));
  }
  return root;
}

Object* UiTree::FindVisibleByName(std::string_view name) {
  for (Scene* sc : SceneManager::Scenes()) {
    if (!sc->IsLoaded() || !sc->Root()->ActiveInHierarchy()) continue;
    if (Object* f = Find(sc->Root(), name, {})) return f;
  }
  return nullptr;
}

Vec2 UiTree::CanvasCenter(const Object* obj) { return obj ? obj->Transform().WorldBounds().Center() : Vec2{}; }

}  // namespace engine
