#pragma once
// One seedable uniform random source used by everything that rolls dice.
#include <cstdint>
#include <random>

namespace engine::Random {

/// Restarts the sequence from `seed`.
void Seed(uint64_t seed);
/// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
/// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
/// Float in [0, 1].
float Value();
/// The underlying generator, for std::shuffle and distributions.
std::mt19937_64& Generator();

}  // namespace engine::Random
