/*
 * Keeps a registry from asset path to a builder and the template it made. Find runs the builder on
 * the first request and hands out the same object afterwards, while Register swaps the builder and
 * drops the built template. The two standard boxes are entered when the registry is first used, so
 * a later Register on their paths replaces them.
 */
#include "game/framework/MessageBoxTemplates.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/UIPopupYesNo.h"

namespace Vesk::MessageBoxTemplates {
namespace {

// The slot owns the built template; built stays null until Find first needs it.
struct Slot {
  Builder builder;
  std::unique_ptr<engine::Object> built;
};

void BuildOnlyOk(engine::Object& root) {
  DialogLook::MakeBackdrop(&root);
  engine::Object* card = DialogLook::AddCard(&root, {860, 620});
  auto* box = root.AddComponent<UIPopupBase>();
  box->card = card;
  box->title = DialogLook::AddTitle(card, "Hinweis");
  box->message = DialogLook::AddBody(card, "");
  box->buttonYes = DialogLook::AddButton(card, "ButtonYes", "OK", {0, -50});
}

void BuildYesNo(engine::Object& root) {
  DialogLook::MakeBackdrop(&root);
  engine::Object* card = DialogLook::AddCard(&root, {860, 620});
  auto* box = root.AddComponent<UIPopupYesNo>();
  box->card = card;
  box->title = DialogLook::AddTitle(card, "Frage");
  box->message = DialogLook::AddBody(card, "");
  // Buttons are 300 wide, so centres at -170 and 170 leave a gap of 40 between them.
  box->buttonYes = DialogLook::AddButton(card, "ButtonYes", "Ja", {-170, -50});
  box->buttonNo = DialogLook::AddButton(card, "ButtonNo", "Nein", {170, -50});
}

std::map<std::string, Slot>& Registry() {
  static std::map<std::string, Slot> r = [] {
    std::map<std::string, Slot> m;
    m["Popup/PopupOnlyOK"].builder = BuildOnlyOk;
    m["Popup/PopupYesNo"].builder = BuildYesNo;
    return m;
  }();
  return r;
}

}  // namespace

void Register(const std::string& path, Builder builder) {
  Slot& slot = Registry()[path];
  slot.builder = std::move(builder);
  // Destroys the old template so that the next Find uses the new builder; pointers Find returned
  // earlier for this path are invalid from here on.
  slot.built.reset();
}

const engine::Object* Find(const std::string& path) {
  // A lookup with find, not operator[], so that asking for an unknown path adds no empty slot.
  auto it = Registry().find(path);
  if (it == Registry().end() || !it->second.builder) return nullptr;
  Slot& slot = it->second;
  if (!slot.built) {
    const size_t slash = path.rfind('/');
    // The root is named after the last path part: "Popup/PopupYesNo" gives "PopupYesNo".
    slot.built = engine::Object::Create(slash == std::string::npos ? path : path.substr(slash + 1));
    slot.builder(*slot.built);
  }
  return slot.built.get();
}

}  // namespace Vesk::MessageBoxTemplates
