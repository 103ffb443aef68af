#pragma once
// Starts the parts of SDL a caller needs, once each, from any place that needs them.
// Nothing here needs a display unless video is asked for.
#include <string>

namespace engine::sdl {

/// SDL itself with no subsystem (enough for software surfaces); true when ready.
bool InitCore();
/// The video subsystem (windows, events); false (logged) when no display can be reached.
bool InitVideo();
/// The audio subsystem; false (logged) when no audio driver can be opened. Each success takes
/// a reference that the caller returns with SDL_QuitSubSystem(SDL_INIT_AUDIO) when done.
bool InitAudio();
/// The font library; false (logged) when it cannot start.
bool InitTtf();
/// The picture loaders (PNG, JPG, SVG); false (logged) when they cannot start.
bool InitImage();
/// SDL's message for the last failure, for log lines.
std::string LastError();

}  // namespace engine::sdl
