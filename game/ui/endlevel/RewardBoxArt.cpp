/*
 * Builds the box and burst pictures as inactive templates and starts the motions of their copies.
 * The Build functions give the parts fixed names such as "Gift", "Halo" and "Rays", and the Play
 * functions look the parts up by those names, so a part renamed on one side silently loses its
 * motion. The Play functions expect a box already placed in the scene, as they read its current
 * position and start endless tweens on it. Parts made later are drawn over earlier ones, which
 * sets the order of the calls.
 */
#include "game/ui/endlevel/RewardBoxArt.h"

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/RewardBoxBurst.h"

namespace Quillo::RewardBoxArt {
namespace {
using engine::Color;
using engine::Object;

constexpr const char* kGift = "🎁";

// Places an ellipse relative to the middle of the parent; a positive y in `offset` moves it down,
// as with the floor shadow at 250.
engine::Image* AddEllipse(Object* parent, const char* name, engine::Vec2 size, Color color,
                          engine::Vec2 offset = {}) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place({0.5f, 0.5f}, size, offset);
  auto* image = o->AddComponent<engine::Image>();
  image->kind = engine::ImageKind::Ellipse;
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

Object* BoxRoot(Object* parent, const std::string& name) {
  Object* box = parent->CreateChild(name);
  box->Transform().Place({0.5f, 0.5f}, {560, 560});
  box->SetActive(false);  // templates wait inactive until copied
  return box;
}
}  // namespace

Object* BuildClosedBox(Object* parent, const std::string& name) {
  Object* box = BoxRoot(parent, name);
  AddEllipse(box, "Shadow", {360, 70}, {10, 6, 30, 90}, {0, 250});
  AddEllipse(box, "Halo", {560, 560}, {150, 118, 236, 80});
  AddEllipse(box, "HaloCore", {400, 400}, {176, 150, 250, 70});
  Object* gift = EndLevelLook::AddEmoji(box, "Gift", kGift, {0.5f, 0.5f}, 470)->Owner();
  gift->Transform().SetPivot({0.5f, 1.f});  // sways about its base, like a box standing on the floor
  // With the pivot on the bottom edge, the position names the base of the gift. At 470 high, a
  // base 235 below the middle keeps the picture centred, just above the shadow at 250.
  gift->Transform().SetAnchoredPosition({0, 235});
  return box;
}

Object* BuildOpenedBox(Object* parent, const std::string& name) {
  Object* box = BoxRoot(parent, name);
  Object* rays = box->CreateChild("Rays");
  // An object without size at the centre serves as a hub: turning it turns all the rays together.
  rays->Transform().Place({0.5f, 0.5f}, {0, 0});
  for (int i = 0; i < 12; ++i) {
    Object* ray = rays->CreateChild("Ray");
    // The pivot at the bottom middle pins one end of the ray to the hub, so rotation fans the rays
    // outwards instead of crossing them at their middles.
    ray->Transform().Place({0.5f, 0.5f}, {110, 620}, {}, {0.5f, 1.f});
    // Twelve rays at 30 degrees fill the full 360. The number is even, so the two alternating
    // colours also differ where the last ray meets the first.
    ray->Transform().SetRotation(float(i) * 30.f);
    auto* image = ray->AddComponent<engine::Image>();
    image->kind = engine::ImageKind::RoundedRect;
    image->cornerRadius = 55;
    image->SetColor(i % 2 ? Color{255, 226, 120, 95} : Color{255, 196, 60, 120});
    image->raycastTarget = false;
  }
  // Glow and core come after the rays and cover their inner ends, so the light seems to come from
  // behind the gift.
  AddEllipse(box, "Glow", {640, 640}, {255, 206, 84, 150});
  AddEllipse(box, "Core", {400, 400}, {255, 242, 196, 230});
  AddEllipse(box, "Shadow", {360, 70}, {10, 6, 30, 90}, {0, 250});
  Object* gift = EndLevelLook::AddEmoji(box, "Gift", kGift, {0.5f, 0.5f}, 430)->Owner();
  gift->Transform().SetAnchoredPosition({0, 20});
  EndLevelLook::AddEmoji(box, "SparkleLeft", "✨", {0.18f, 0.2f}, 120);
  EndLevelLook::AddEmoji(box, "SparkleRight", "✨", {0.84f, 0.3f}, 90);
  return box;
}

Object* BuildBurst(Object* parent, const std::string& name, int index) {
  struct Palette {
    std::vector<std::string> emojis;
    std::vector<Color> colors;
  };
  static const std::vector<Palette> palettes = {
      {{"✨", "⭐", "🌟"}, {{255, 202, 40, 255}, {255, 255, 255, 255}, {255, 138, 101, 255}}},
      {{"✨", "⭐", "💫"}, {{97, 201, 49, 255}, {255, 202, 40, 255}, {79, 195, 247, 255}, {236, 64, 122, 255}}},
      {{"✨", "🪙", "⭐"}, {{255, 202, 40, 255}, {255, 236, 160, 255}}},
  };
  const int n = int(palettes.size());
  // Maps the 1-based index onto the list and wraps in both directions: 1 gives entry 0, 4 gives
  // entry 0 again, and 0 gives entry 2. Adding n before the second remainder keeps the result from
  // being negative.
  const Palette& p = palettes[size_t(((index - 1) % n + n) % n)];
  Object* burst = parent->CreateChild(name);
  burst->Transform().Place({0.5f, 0.5f}, {10, 10});
  // Stays inactive so that the template itself does not burst; the component plays in an active
  // copy.
  burst->SetActive(false);
  auto* b = burst->AddComponent<RewardBoxBurst>();
  b->emojis = p.emojis;
  b->colors = p.colors;
  return burst;
}

void PlayClosedIdle(Object* box) {
  // The small scale has to be set before the tween, which grows the box from its current scale to
  // 1 and overshoots a little.
  box->Transform().SetLocalScale({0.2f, 0.2f});
  engine::Tweens::Scale(box, 1.f, 0.45f).SetEase(engine::Ease::OutBack);
  if (Object* gift = box->Find("Gift")) {
    // The bob is relative to where the builder put the gift: a base of 235 swings between 235 and
    // 207.
    const engine::Vec2 base = gift->Transform().AnchoredPosition();
    engine::Tweens::Move(gift, {base.x, base.y - 28}, 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Starting at -4 degrees makes the yoyo swing evenly to both sides. A sway of 0.4 seconds
    // against a bob of 0.8 fits two swings into each rise.
    gift->Transform().SetRotation(-4.f);
    engine::Tweens::Rotate(gift, 4.f, 0.4f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (Object* halo = box->Find("Halo"))
    engine::Tweens::Scale(halo, 1.12f, 0.8f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void PlayOpenedIdle(Object* box) {
  engine::Tweens::PunchScale(box, 0.22f, 0.45f, 8, 0.6f);
  // Each loop adds another full turn at constant speed, so the rotation runs on without a jump or
  // a pause at the seam.
  if (Object* rays = box->Find("Rays"))
    engine::Tweens::Rotate(rays, -360.f, 14.f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
  if (Object* glow = box->Find("Glow"))
    engine::Tweens::Scale(glow, 1.1f, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  for (const char* name : {"SparkleLeft", "SparkleRight"})
    if (Object* s = box->Find(name))
      engine::Tweens::Scale(s, 0.7f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void ShakeCamera(Object* sceneRoot) {
  if (!sceneRoot) return;
  // The strength is converted to canvas units: 0.1 times 192 is 19.2. That stays within the 60
  // units by which the scenes' dim layer reaches past the edges.
  engine::Tweens::ShakePosition(sceneRoot, kShakeStrength * kCanvasUnitsPerCameraUnit, kShakeDuration, 30);
}

}  // namespace Quillo::RewardBoxArt
