/*
 * Translates SDL events into the engine's InputEvents, appended to the caller's list. Pointer
 * positions come out in output pixels, whether they arrive as mouse points or finger fractions, so
 * the sizes given to SetOutput must be current. Between events it remembers the tracked finger and
 * whether it is paused, which keeps repeated or unrelated events from reaching the list.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

namespace engine {

void SdlInput::SetOutput(Vec2 windowPoints, Vec2 outputPixels) {
  output_ = outputPixels;
  // Pixels per window point: 800 points across 1600 pixels gives 2, so a click at x 100 becomes
  // 200. A size of zero falls back to 1 instead of dividing by zero.
  scale_ = {windowPoints.x > 0 ? outputPixels.x / windowPoints.x : 1,
            windowPoints.y > 0 ? outputPixels.y / windowPoints.y : 1};
}

void SdlInput::Pause(std::vector<InputEvent>& out) {
  // Minimizing can bring several window events, such as minimized and focus lost; the flag lets
  // one Pause through until the next Resume.
  if (paused_) return;
  paused_ = true;
  out.push_back({InputType::Pause, {}, {}});
}

void SdlInput::Resume(std::vector<InputEvent>& out) {
  if (!paused_) return;
  paused_ = false;
  out.push_back({InputType::Resume, {}, {}});
}

void SdlInput::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  auto mouse = [&](InputType t, int x, int y) {
    out.push_back({t, {x * scale_.x, y * scale_.y}, {}});
  };
  // SDL reports finger positions as fractions of the window, so they are multiplied by the output
  // size, not scale_: 0.5 of 1600 is 800.
  auto finger = [&](InputType t, float x, float y) {
    out.push_back({t, {x * output_.x, y * output_.y}, {}});
  };
  switch (e.type) {
    // Mouse events that SDL synthesises from touches are skipped: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        mouse(e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp,
              e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) mouse(InputType::PointerMove, e.motion.x, e.motion.y);
      break;
    // Only the first finger down is the pointer until it lifts.
    case SDL_FINGERDOWN:
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        finger(InputType::PointerDown, e.tfinger.x, e.tfinger.y);
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        finger(InputType::PointerMove, e.tfinger.x, e.tfinger.y);
      break;
    case SDL_FINGERUP:
      // Lifting another finger changes nothing. Once this one lifts, a finger still resting on the
      // screen is ignored until a new finger-down arrives.
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        finger(InputType::PointerUp, e.tfinger.x, e.tfinger.y);
      }
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          // A held key sends repeats, and one press must go back only once. Backspace below lets
          // repeats through, so holding it keeps deleting.
          if (!e.key.repeat) out.push_back({InputType::Back, {}, {}});
          break;
        case SDLK_BACKSPACE: out.push_back({InputType::KeyBackspace, {}, {}}); break;
        case SDLK_F11:
          if (!e.key.repeat) out.push_back({InputType::ToggleFullscreen, {}, {}});
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          // Alt+Enter is never passed on as KeyEnter, not even its repeats.
          if (e.key.keysym.mod & KMOD_ALT) {
            if (!e.key.repeat) out.push_back({InputType::ToggleFullscreen, {}, {}});
          } else {
            out.push_back({InputType::KeyEnter, {}, {}});
          }
          break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT:
      out.push_back({InputType::TextInput, {}, e.text.text});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST: Pause(out); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: Resume(out); break;
        // The position field carries a size here. It is the one last stored, so SetOutput must run
        // before this event for a resize to report the new size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: out.push_back({InputType::Resized, output_, {}}); break;  // redraw whole
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(out); break;
    case SDL_APP_DIDENTERFOREGROUND: Resume(out); break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back({InputType::Quit, {}, {}}); break;
    default: break;
  }
}

}  // namespace engine
