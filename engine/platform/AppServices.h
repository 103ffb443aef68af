#pragma once
// The services an App owns; shared by the app loop and its driver commands only.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"

namespace engine {

struct App::Services {
  Prefs prefs;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> offscreen;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<FrameSignature> signature;  // tells whether a window frame changed
  std::unique_ptr<Painter> signaturePainter;
  std::unique_ptr<AudioDevice> audio;
  SilentAudio silent;
  std::unique_ptr<Log::Capture> driverLog;
  std::vector<int> hooks;
};

}  // namespace engine
