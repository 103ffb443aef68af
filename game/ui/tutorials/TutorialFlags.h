#pragma once
// The "shown once" flags of the introductions, kept in the preference store (1 = shown).
namespace Quillo::TutorialFlags {

/// Whether the flag stored under `key` is 1.
bool IsShown(const char* key);
/// Stores `shown` under `key` and flushes the store at once.
void SetShown(const char* key, bool shown = true);

}  // namespace Quillo::TutorialFlags
