/*
 * Draws every number from one generator, created on first use with a fixed seed, so runs that
 * never call Seed repeat their sequence.
 */
#include "engine/core/Random.h"

namespace engine::Random {

std::mt19937_64& Generator() {
  static std::mt19937_64 gen(20261222ull);
  return gen;
}

void Seed(uint64_t seed) { Generator().seed(seed); }

int Range(int lo, int hi) {
  // An empty range returns without drawing, leaving the sequence where it was.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(Generator());
}

float Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(Generator());
}

float Value() { return Range(0.f, 1.f); }

}  // namespace engine::Random
