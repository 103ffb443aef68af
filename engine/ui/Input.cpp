/*
 * Holds one back key flag, set until it is consumed or the frame ends.
 */
#include "engine/ui/Input.h"

namespace engine {
namespace {
bool gBack = false;
}

void Input::PressBack() { gBack = true; }
bool Input::BackPressed() { return gBack; }
void Input::ConsumeBack() { gBack = false; }
void Input::EndFrame() { gBack = false; }

}  // namespace engine
