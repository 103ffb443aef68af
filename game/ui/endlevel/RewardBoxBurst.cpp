/*
 * Plays one burst from the centre of its object: an expanding flash, then particles that are
 * created in one go and left to tweens. Start reads the public fields once, so they must be set
 * before the component first runs; later changes have no effect. No per-frame code is involved.
 */
#include "game/ui/endlevel/RewardBoxBurst.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"

namespace Quillo {

void RewardBoxBurst::Start() {
  engine::Object* self = Owner();

  engine::Object* ring = self->CreateChild("Flash");
  ring->Transform().Place({0.5f, 0.5f}, {120, 120});
  auto* ringImage = ring->AddComponent<engine::Image>();
  ringImage->kind = engine::ImageKind::Ellipse;
  ringImage->SetColor(flashColor);
  ringImage->raycastTarget = false;
  engine::Tweens::Size(ring, {980, 980}, 0.45f).SetEase(engine::Ease::OutCubic);
  engine::Tweens::Fade(ringImage, 0.f, 0.45f).SetEase(engine::Ease::InQuad);

  for (int i = 0; i < count; ++i) {
    engine::Object* p = self->CreateChild("Particle");
    // Every third particle is a dot if there are colours, so 24 particles give 16 emoji and 8
    // dots. Without emoji they are all dots, and without colours as well these take the flash
    // colour, so neither list is indexed while empty.
    const bool dot = emojis.empty() || (!colors.empty() && i % 3 == 2);
    const float size = dot ? engine::Random::Range(22.f, 40.f) : engine::Random::Range(70.f, 120.f);
    p->Transform().Place({0.5f, 0.5f}, {size, size});
    if (dot) {
      auto* image = p->AddComponent<engine::Image>();
      image->kind = engine::ImageKind::Ellipse;
      image->SetColor(colors.empty() ? flashColor
                                     : colors[size_t(engine::Random::Range(0, int(colors.size())))]);
      image->raycastTarget = false;
    } else {
      auto* e = p->AddComponent<engine::EmojiImage>();
      e->emoji = emojis[size_t(engine::Random::Range(0, int(emojis.size())))];
      e->raycastTarget = false;
    }
    // The group lets one fade serve both kinds of particle.
    auto* group = p->AddComponent<engine::CanvasGroup>();
    // Evenly spread directions with a little jitter read as a burst rather than a clump.
    const float angle = (float(i) + engine::Random::Range(-0.35f, 0.35f)) * 6.2831853f / float(count);
    const float distance = engine::Random::Range(minDistance, maxDistance);
    const engine::Vec2 to{std::cos(angle) * distance, std::sin(angle) * distance};
    // Flights last 80 to 100 percent of `duration`, so the particles do not stop in unison and
    // none outlasts it.
    const float flight = duration * engine::Random::Range(0.8f, 1.f);
    p->Transform().SetLocalScale({0.3f, 0.3f});
    engine::Tweens::Move(p, to, flight).SetEase(engine::Ease::OutCubic);
    engine::Tweens::Scale(p, 1.f, flight * 0.3f).SetEase(engine::Ease::OutBack);
    engine::Tweens::Rotate(p, engine::Random::Range(-240.f, 240.f), flight).SetEase(engine::Ease::OutQuad);
    // The delay of 55 percent plus a fade of 45 percent ends exactly with the flight.
    engine::Tweens::Fade(group, 0.f, flight * 0.45f).SetDelay(flight * 0.55f).SetEase(engine::Ease::InQuad);
  }
}

}  // namespace Quillo
