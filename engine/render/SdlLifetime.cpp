/*
 * Starts SDL, its subsystems and its font and picture libraries on request. The public Init
 * functions take one mutex before touching the shared flags, so two threads cannot start the same
 * part at once. Helpers ending in Locked expect the mutex to be held already; locking it again
 * there would deadlock. A failed SDL or font start leaves its flag unset, so the next call tries
 * again.
 */
#include "engine/render/SdlLifetime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {
std::mutex& Mutex() {
  // Built on first use, so it also works when called during static initialisation.
  static std::mutex m;
  return m;
}
bool core = false, ttf = false, image = false;

bool CoreLocked() {
  if (core) return true;
  if (SDL_Init(0) != 0) {
    Log::Error(std::string("SDL_Init failed: ") + SDL_GetError());
    return false;
  }
  core = true;
  return true;
}

// Subsystems are reference counted by SDL; with `shared` a running subsystem is reused without
// another reference, otherwise each success takes one that the caller gives back.
bool SubsystemLocked(Uint32 flag, const char* name, bool shared) {
  if (!CoreLocked()) return false;
  if (shared && SDL_WasInit(flag) == flag) return true;
  if (SDL_InitSubSystem(flag) != 0) {
    Log::Error(std::string("SDL ") + name + " unavailable: " + SDL_GetError());
    return false;
  }
  return true;
}
}  // namespace

bool InitCore() {
  std::lock_guard lock(Mutex());
  return CoreLocked();
}

bool InitVideo() {
  std::lock_guard lock(Mutex());
  return SubsystemLocked(SDL_INIT_VIDEO, "video", true);
}

bool InitAudio() {
  std::lock_guard lock(Mutex());
  return SubsystemLocked(SDL_INIT_AUDIO, "audio", false);
}

bool InitTtf() {
  std::lock_guard lock(Mutex());
  if (ttf) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  ttf = true;
  return true;
}

bool InitImage() {
  std::lock_guard lock(Mutex());
  if (image) return true;
  if (!CoreLocked()) return false;
  const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
  // A missing format only warns; the flag is set regardless, so the warning is not repeated.
  if ((IMG_Init(wanted) & wanted) != wanted)
    Log::Warning(std::string("IMG_Init: some picture formats unavailable: ") + IMG_GetError());
  image = true;
  return true;
}

std::string LastError() { return SDL_GetError(); }

}  // namespace engine::sdl
