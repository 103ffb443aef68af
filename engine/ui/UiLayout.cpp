#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {
namespace {
struct Entry {
  LayoutController* c;
  int depth;
};
struct Nest {
  Object* root;
  int depth;
  std::vector<LayoutController*> dirty;
};
struct State {
  std::vector<Entry> entries;
  unsigned rebuild = 0;  // id of the current rebuild, for the path stamps
  unsigned run = 0;      // id of the current pass
  LayoutStats stats;
  std::vector<LayoutController*> touched;
  std::vector<Vec2> sizes;  // scratch: children's sizes before a group moves them
};
State& S() {
  static State s;
  return s;
}

int Depth(const Object* o) {
  int d = 0;
  for (const Object* p = o->Parent(); p; p = p->Parent()) ++d;
  return d;
}

struct Controllers {
  LayoutGroup* group = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

Controllers On(const Object* o) {
  Controllers c;
  for (size_t i = 0; i < o->ComponentCount(); ++i) {
    Component* comp = o->ComponentAt(i);
    if (!comp->Enabled() || comp->IsDestroyed()) continue;
    UiBehaviour* u = AsUi(comp);
    if (!u) continue;
    unsigned k = u->Kinds();
    if ((k & kUiLayoutGroup) && !c.group) c.group = static_cast<LayoutGroup*>(u);
    if ((k & kUiSizeFitter) && !c.fitter) c.fitter = static_cast<ContentSizeFitter*>(u);
  }
  return c;
}

LayoutGroup* GroupOn(const Object* o) { return On(o).group; }

// The outermost object of the nest `o` belongs to: climb while the parent's group arranges it.
Object* NestRoot(Object* o) {
  while (Object* p = o->Parent()) {
    if (LayoutUtility::IgnoresLayout(o) || !GroupOn(p)) break;
    o = p;
  }
  return o;
}

bool Marked(const Controllers& c, int axis, unsigned id) {
  return (c.group && c.group->pathStamp[axis] == id) || (c.fitter && c.fitter->pathStamp[axis] == id);
}

void Mark(const Controllers& c, int axis, unsigned id) {
  if (c.group) c.group->pathStamp[axis] = id;
  if (c.fitter) c.fitter->pathStamp[axis] = id;
}

// Sizes along `axis`, innermost groups first, for the marked part of the nest only: the totals of
// unmarked groups did not change.
void Calc(Object* o, int axis, unsigned id) {
  Controllers c = On(o);
  if (!c.group) return;
  if (axis == 0) c.group->CollectChildren();
  for (Object* ch : c.group->RectChildren())
    if (Marked(On(ch), axis, id)) Calc(ch, axis, id);
  c.group->CalculateLayoutInput(axis);
}

// Applies sizes along `axis` from the outside in. A node is redone when it is marked or its
// parent resized it; children left as they were are skipped with their subtrees. Every node
// redone along the width is marked for the height, since wrapped text follows the width.
void Apply(Object* o, int axis, bool resized, unsigned id) {
  Controllers c = On(o);
  if (!c.group && !c.fitter) return;
  if (!resized && !Marked(c, axis, id)) return;
  if (axis == 0) Mark(c, 1, id);
  auto& touched = S().touched;
  if (c.fitter) {
    c.fitter->SetLayout(axis);
    touched.push_back(c.fitter);
  }
  if (!c.group) return;
  const auto& kids = c.group->RectChildren();
  auto& sizes = S().sizes;
  size_t base = sizes.size();  // the scratch stack is shared by the recursion
  for (Object* ch : kids) sizes.push_back(ch->Transform().Size());
  c.group->SetLayout(axis);
  touched.push_back(c.group);
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 now = kids[i]->Transform().Size();
    bool changed = !(now == sizes[base + i]);
    Apply(kids[i], axis, changed, id);
  }
  sizes.resize(base);
}

void Rebuild(Object* root, const std::vector<LayoutController*>& dirty, bool whole) {
  State& s = S();
  unsigned id = ++s.rebuild;
  s.touched.clear();
  // Mark the dirty controllers and the nest above them.
  for (LayoutController* d : dirty) {
    for (Object* o = d->Owner(); o; o = o->Parent()) {
      Controllers c = On(o);
      if (Marked(c, 0, id)) break;
      Mark(c, 0, id);
      if (o == root) break;
    }
  }
  for (int axis = 0; axis < 2; ++axis) {
    Calc(root, axis, id);
    Apply(root, axis, whole, id);
  }
  auto stamp = [&s](LayoutController* c) {
    c->storedSignature = c->ComputeSignature();
    c->storedSize = c->Owner()->Transform().Size();
    c->forceDirty = false;
    c->runStamp = s.run;
  };
  for (LayoutController* c : s.touched) stamp(c);
  for (LayoutController* d : dirty) stamp(d);
  s.stats.rebuilt++;
}

// Rebuilds the whole nest below `root`: every controller in it counts as dirty.
void RebuildWhole(Object* root) {
  std::vector<Object*> stack{root};
  std::vector<LayoutController*> all;
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    Controllers c = On(o);
    if (c.group) all.push_back(c.group);
    if (c.fitter) all.push_back(c.fitter);
    if (c.group) {
      c.group->CollectChildren();
      for (Object* ch : c.group->RectChildren()) stack.push_back(ch);
    }
  }
  Rebuild(root, all, true);
}
}  // namespace

void UiLayout::Register(LayoutController* c) {
  auto& e = S().entries;
  for (auto& x : e)
    if (x.c == c) return;
  e.push_back({c, 0});
}

void UiLayout::Unregister(LayoutController* c) {
  std::erase_if(S().entries, [c](const Entry& x) { return x.c == c; });
}

void UiLayout::Run() {
  State& s = S();
  s.stats = {int(s.entries.size()), 0};
  bool sorted = true;
  for (size_t i = 0; i < s.entries.size(); ++i) {
    s.entries[i].depth = Depth(s.entries[i].c->Owner());
    if (i > 0 && s.entries[i].depth < s.entries[i - 1].depth) sorted = false;
  }
  if (!sorted)
    std::stable_sort(s.entries.begin(), s.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
  unsigned run = ++s.run;
  // Redoing an outer nest may resize a separate nest inside it (a panel stretched inside a cell
  // that holds its own group); later sweeps catch that. Rebuilds only move and resize elements,
  // so a controller they did not lay out can only have become dirty by being resized itself.
  for (int sweep = 0; sweep < 4; ++sweep) {
    std::vector<Nest> nests;
    for (const Entry& e : s.entries) {
      LayoutController* c = e.c;
      if (!c->IsLive()) continue;
      if (sweep > 0 && (c->runStamp == run || c->Owner()->Transform().Size() == c->storedSize)) continue;
      if (!c->forceDirty && c->ComputeSignature() == c->storedSignature) continue;
      Object* root = NestRoot(c->Owner());
      auto it = std::find_if(nests.begin(), nests.end(), [root](const Nest& n) { return n.root == root; });
      if (it == nests.end()) {
        nests.push_back({root, Depth(root), {}});
        it = nests.end() - 1;
      }
      it->dirty.push_back(c);
    }
    if (nests.empty()) break;
    std::stable_sort(nests.begin(), nests.end(), [](const Nest& a, const Nest& b) { return a.depth < b.depth; });
    for (const Nest& n : nests) Rebuild(n.root, n.dirty, false);
  }
}

void UiLayout::RebuildNow(Object* obj) {
  if (!obj) return;
  // The nearest object with a controller, then its whole nest.
  Object* o = obj;
  while (o && !On(o).group && !On(o).fitter) o = o->Parent();
  if (!o) return;
  RebuildWhole(NestRoot(o));
}

void UiLayout::MarkDirty(Object* obj) {
  if (!obj) return;
  Controllers c = On(obj);
  if (c.group) c.group->forceDirty = true;
  if (c.fitter) c.fitter->forceDirty = true;
}

LayoutStats UiLayout::Stats() { return S().stats; }

}  // namespace engine
