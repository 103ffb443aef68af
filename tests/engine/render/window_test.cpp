// The window needs a display; its input translation works on plain SDL events.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace {
// Creation has to fail here, so the test runs only where nothing points SDL at a display.
// SDL_VIDEODRIVER counts as well, since it can select a driver that works without a screen.
TEST(Window, CreateWithoutDisplayReturnsNullAndLogs) {
  // A variable set to nothing counts as unset. GTEST_SKIP returns from the test body, so the first
  // variable with a value ends the test before Create is tried.
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(var); v && *v) GTEST_SKIP() << var << " is set";
  Log::Capture capture;
  EXPECT_EQ(Window::Create("Lettrova", 540, 960), nullptr);
  EXPECT_TRUE(capture.Contains("Window not created"));
}

// SDL_Event is a union, so type has to match the member that is filled in.
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Zeroing the event leaves the modifiers at none, so a Return key built here is a plain Enter
// until a test sets keysym.mod.
SDL_Event Key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Order and count are kept, so comparing the result also catches an extra or repeated event.
std::vector<InputType> Types(const std::vector<InputEvent>& events) {
  std::vector<InputType> t;
  for (auto& e : events) t.push_back(e.type);
  return t;
}

// The first FOCUS_GAINED gives nothing because no pause came before it. MINIMIZED and FOCUS_LOST
// share one Pause, RESTORED and FOCUS_GAINED share one Resume, and the last FOCUS_LOST pauses
// again: six events in, three out.
TEST(SdlInput, PauseAndResumeAreNotRepeated) {
  SdlInput input;
  std::vector<InputEvent> out;
  for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
                  SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST})
    input.Translate(WindowEvent(w), out);
  EXPECT_EQ(Types(out), (std::vector{InputType::Pause, InputType::Resume, InputType::Pause}));
}

TEST(SdlInput, KeysQuitAndResize) {
  SdlInput input;
  input.SetOutput({540, 960}, {1080, 1920});
  std::vector<InputEvent> out;
  input.Translate(Key(SDLK_ESCAPE), out);
  input.Translate(Key(SDLK_ESCAPE, true), out);  // held key: one Back only
  input.Translate(Key(SDLK_AC_BACK), out);
  input.Translate(Key(SDLK_BACKSPACE), out);
  input.Translate(Key(SDLK_RETURN), out);
  // A letter key adds nothing to the output. Letters arrive through SDL_TEXTINPUT, so translating
  // both would type them twice.
  input.Translate(Key(SDLK_a), out);
  input.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), out);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Translate(quit, out);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ä");
  input.Translate(text, out);
  EXPECT_EQ(Types(out), (std::vector{InputType::Back, InputType::Back, InputType::KeyBackspace,
                                     InputType::KeyEnter, InputType::Resized, InputType::Quit,
                                     InputType::TextInput}));
  // Index 4 is Resized, after two Backs, Backspace and Enter. It carries the pixel size given to
  // SetOutput, not the 540x960 window size.
  EXPECT_EQ(out[4].pos, (Vec2{1080, 1920}));
  EXPECT_EQ(out[6].text, "ä");
}

TEST(SdlInput, F11AndAltEnterToggleFullscreenOncePerPress) {
  SdlInput input;
  std::vector<InputEvent> out;
  input.Translate(Key(SDLK_F11), out);
  input.Translate(Key(SDLK_F11, true), out);
  SDL_Event altEnter = Key(SDLK_RETURN);
  altEnter.key.keysym.mod = KMOD_LALT;
  input.Translate(altEnter, out);
  // The event still has KMOD_LALT from above, so this is Alt with the keypad Enter. The unmodified
  // keypad Enter that follows must come out as KeyEnter.
  altEnter.key.keysym.sym = SDLK_KP_ENTER;
  input.Translate(altEnter, out);
  input.Translate(Key(SDLK_KP_ENTER), out);
  EXPECT_EQ(Types(out), (std::vector{InputType::ToggleFullscreen, InputType::ToggleFullscreen,
                                     InputType::ToggleFullscreen, InputType::KeyEnter}));
}

TEST(SdlInput, PointerPositionsAreOutputPixels) {
  SdlInput input;
  input.SetOutput({540, 960}, {1080, 1920});  // high-DPI: two pixels per point
  std::vector<InputEvent> out;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100, e.button.y = 200;
  input.Translate(e, out);
  e.button.button = SDL_BUTTON_RIGHT;  // only the left button is the pointer
  input.Translate(e, out);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;  // mouse copy of a touch: the finger event counts
  input.Translate(e, out);
  // No button is marked as held in this motion event, yet it still yields a PointerMove.
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 10, m.motion.y = 20;
  input.Translate(m, out);

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window, so they scale by the full pixel size:
  // 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
  f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
  input.Translate(f, out);
  f.tfinger.fingerId = 8;  // a second finger is ignored while the first is down
  input.Translate(f, out);
  f.type = SDL_FINGERMOTION;
  f.tfinger.fingerId = 7;
  // The y fraction stays 0.25, so the move lands at (1080, 480).
  f.tfinger.x = 1.f;
  input.Translate(f, out);
  f.type = SDL_FINGERUP;
  input.Translate(f, out);

  // An assertion rather than an expectation, because the lines below index into out and need all
  // five events.
  ASSERT_EQ(Types(out), (std::vector{InputType::PointerDown, InputType::PointerMove, InputType::PointerDown,
                                     InputType::PointerMove, InputType::PointerUp}));
  EXPECT_EQ(out[0].pos, (Vec2{200, 400}));
  EXPECT_EQ(out[1].pos, (Vec2{20, 40}));
  EXPECT_EQ(out[2].pos, (Vec2{540, 480}));
  EXPECT_EQ(out[3].pos, (Vec2{1080, 480}));
}
}  // namespace
