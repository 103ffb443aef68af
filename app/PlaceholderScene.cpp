/*
 * Lays out one canvas in code and makes it respond to clicks and move. RegisterPlaceholderScene
 * hands Build to the scene manager, and StartGame can then load the scene by name. Build creates
 * the objects, connects the button's click handler to the two texts it rewrites, and passes the
 * mascot and coin to PlaceholderAnimator, whose Start sets them moving.
 */
#include "app/PlaceholderScene.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lettrova {
namespace {
using namespace engine;

// Starts the idle animations once the scene runs.
class PlaceholderAnimator : public Component {
  ENGINE_COMPONENT(PlaceholderAnimator)
 public:
  Object* mascot = nullptr;
  Object* coin = nullptr;
  // The two pointers refer to other objects of the scene, so a clone has to swap them for its own
  // copies; otherwise its tweens would move the original's pictures.
  void OnCloned(const CloneMap& map) override {
    mascot = map.Remap(mascot);
    coin = map.Remap(coin);
  }
  void Start() override {
    // A loop count of -1 repeats without end. Yoyo plays the scale back down to its start, while
    // the coin's full 360-degree turn can restart without a visible jump.
    Tweens::Scale(mascot, Vec2{1.08f, 1.08f}, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Tweens::Rotate(coin, 360.f, 2.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  }
};

Text* AddText(Object* parent, const char* name, const std::string& text, float size, Vec2 anchor, Vec2 boxSize,
              Color color, FontStyle style = FontStyle::Regular) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, boxSize);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->fontStyle = style;
  t->hAlign = HAlign::Center;
  t->vAlign = VAlign::Middle;
  t->SetColor(color);
  return t;
}

void Build(Scene& scene) {
  Object* root = scene.CreateObject("PlaceholderCanvas");
  root->Transform().Stretch();

  Object* bg = root->CreateChild("Background");
  bg->Transform().Stretch();
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetPicture("Backgrounds/bg_menu.png");
  bgImage->raycastTarget = false;

  AddText(root, "Title", "Lettrova", 150, {0.5f, 0.16f}, {1000, 200}, Color::Hex(0x3b3561), FontStyle::Bold);
  AddText(root, "Greeting", "Grüß dich! Schön, dass du da bist.", 52, {0.5f, 0.26f}, {960, 160},
          Color::Hex(0x4a4a68));

  Object* card = root->CreateChild("Card");
  card->Transform().Place({0.5f, 0.5f}, {720, 620});
  auto* cardImage = card->AddComponent<Image>();
  cardImage->kind = ImageKind::RoundedRect;
  cardImage->cornerRadius = 56;
  cardImage->SetColor(Color{255, 255, 255, 200});
  cardImage->raycastTarget = false;

  Object* mascot = card->CreateChild("Mascot");
  mascot->Transform().Place({0.5f, 0.45f}, {360, 360});
  mascot->AddComponent<EmojiImage>()->emoji = "\xF0\x9F\xA6\x8A";  // fox

  Object* coin = card->CreateChild("Coin");
  coin->Transform().Place({0.86f, 0.14f}, {120, 120});
  coin->AddComponent<EmojiImage>()->emoji = "\xF0\x9F\xAA\x99";  // coin

  Object* button = root->CreateChild("PlayButton");
  button->Transform().Place({0.5f, 0.76f}, {560, 170});
  auto* buttonImage = button->AddComponent<Image>();
  buttonImage->kind = ImageKind::RoundedRect;
  // Half the button's height of 170, which makes both ends full half circles; change the two
  // together.
  buttonImage->cornerRadius = 85;
  buttonImage->SetColor(Color::Hex(0x61c931));
  auto* buttonComp = button->AddComponent<Button>();
  Text* label = AddText(button, "Label", "Spielen", 72, {0.5f, 0.5f}, {520, 150}, Color::White(), FontStyle::Bold);

  Text* counter = AddText(root, "Counter", "Tippe auf „Spielen“", 44, {0.5f, 0.86f}, {900, 100},
                          Color::Hex(0x4a4a68));
  // The handler outlives Build, so the count sits on the heap and is shared by every copy of the
  // handler. The first click shows "Geklickt: 1×" and "Weiter", the second "Geklickt: 2×" and
  // "Spielen".
  auto clicks = std::make_shared<int>(0);
  buttonComp->onClick.Connect([counter, label, clicks] {
    ++*clicks;
    counter->SetText("Geklickt: " + std::to_string(*clicks) + "×");
    label->SetText(*clicks % 2 ? "Weiter" : "Spielen");
  });

  // Both pointers must be set before Start runs, since it uses them unchecked.
  auto* anim = root->AddComponent<PlaceholderAnimator>();
  anim->mascot = mascot;
  anim->coin = coin;
}
}  // namespace

void RegisterPlaceholderScene() { SceneManager::Register("Placeholder", Build); }

}  // namespace lettrova
