#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

bool UiBehaviour::IsLive() const { return IsActiveAndEnabled() && !Owner()->IsDestroyed(); }

UiBehaviour* AsUi(Component* c) {
  // The passes classify every component of every element each frame; a dynamic_cast per
  // component would dominate them. Whether a type derives from UiBehaviour is fixed per type, and
  // UiBehaviour's Component base sits at offset 0 within it, so a static_cast is exact.
  struct Slot {
    const std::type_info* type = nullptr;
    bool ui = false;
  };
  static std::vector<Slot> table(256);
  static size_t used = 0;
  const std::type_info* t = &typeid(*c);
  size_t mask = table.size() - 1;
  size_t i = (reinterpret_cast<uintptr_t>(t) >> 4) & mask;
  while (table[i].type && table[i].type != t) i = (i + 1) & mask;
  if (!table[i].type) {
    if (used * 2 >= table.size()) {  // keep the table at most half full
      std::vector<Slot> old(table.size() * 2);
      old.swap(table);
      used = 0;
      for (const Slot& s : old)
        if (s.type) {
          size_t k = (reinterpret_cast<uintptr_t>(s.type) >> 4) & (table.size() - 1);
          while (table[k].type) k = (k + 1) & (table.size() - 1);
          table[k] = s;
          ++used;
        }
      return AsUi(c);
    }
    table[i] = {t, dynamic_cast<UiBehaviour*>(c) != nullptr};
    ++used;
  }
  return table[i].ui ? static_cast<UiBehaviour*>(c) : nullptr;
}

UiBehaviour* FindUi(const Object* obj, unsigned kinds) {
  for (size_t i = 0; i < obj->ComponentCount(); ++i) {
    Component* c = obj->ComponentAt(i);
    if (c->IsDestroyed() || !c->Enabled()) continue;
    auto* u = AsUi(c);
    if (u && (u->Kinds() & kinds) == kinds) return u;
  }
  return nullptr;
}

size_t HashFloat(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

}  // namespace engine
