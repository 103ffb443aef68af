// The engine's own driver commands: frames, time, pointer, keys, app state, UI, logs, prefs.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Driver.h"
#include "engine/platform/Network.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {
using Json = Driver::Json;

// Recurses through the tree. A leaf still gets an empty children array, so a reader can loop over
// it without a check, whereas text is left out for nodes that have none.
Json NodeJson(const UiNode& n) {
  Json j;
  j["name"] = n.name;
  j["rect"] = {n.rect.x, n.rect.y, n.rect.w, n.rect.h};
  if (n.hasText) j["text"] = n.text;
  j["visible"] = n.visible;
  j["interactable"] = n.interactable;
  Json children = Json::array();
  for (auto& c : n.children) children.push_back(NodeJson(c));
  j["children"] = std::move(children);
  return j;
}

// Checks the shape by hand, so a malformed point is answered with this message and not with a JSON
// type error.
Vec2 PointOf(const Json& p) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
    throw DriverError("a point is [x, y]");
  return {p[0].get<float>(), p[1].get<float>()};
}

// Press and release fall in separate frames, and the second step lets the game react before the
// command replies. While the app is paused these steps run no frame.
void Tap(App& app, Vec2 p) {
  app.Pointer(InputType::PointerDown, p);
  app.Step(1);
  app.Pointer(InputType::PointerUp, p);
  app.Step(1);
}

// One command runs at most a day of game time, so a typo cannot block the driver for months.
constexpr int64_t kMaxStepFrames = 5'184'000;  // a day at 60 frames a second
// Matches kMaxStepFrames: 86,400 s times 60 is 5,184,000, so step and advance share one limit.
constexpr double kMaxAdvanceSeconds = 86'400;

// A screenshot goes to a PNG file in an existing ordinary folder: never a device, a process
// file or a name with a NUL in it.
bool IsScreenshotPath(const std::string& path, std::string& why) {
  namespace fs = std::filesystem;
  // A std::string can hold a NUL, but C file functions stop at it and would open a shorter name
  // than the one checked below.
  if (path.find('\0') != std::string::npos) {
    why = "contains a NUL character";
    return false;
  }
  // Made absolute and free of dots first, so "/tmp/../dev/a.png" is compared as "/dev/a.png" and
  // refused.
  const fs::path p = fs::absolute(fs::path(path)).lexically_normal();
  if (p.extension() != ".png") {
    why = "must end in .png";
    return false;
  }
  // The added slash limits the match to the folder itself: "/dev/a.png" is refused,
  // "/device/a.png" is not.
  for (const char* system : {"/proc", "/sys", "/dev"})
    if (p.string().rfind(std::string(system) + "/", 0) == 0) {
      why = "is inside " + std::string(system);
      return false;
    }
  std::error_code ec;
  // Screenshot would create missing folders; a path from the driver has to name one that is
  // already there.
  if (!fs::is_directory(p.parent_path(), ec)) {
    why = "is not in an existing folder";
    return false;
  }
  // An existing regular file passes, and the screenshot replaces it.
  if (fs::exists(p, ec) && !fs::is_regular_file(p, ec)) {
    why = "names something that is not a file";
    return false;
  }
  return true;
}

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Log: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "log";
}
}  // namespace

// The handlers hold on to this app, so they must not be called once it is destroyed. They report
// bad arguments by throwing DriverError.
void App::RegisterDriverCommands() {
  App& app = *this;
  Driver::Register("step", [&app](const Json& c) {
    int64_t frames = 1;
    // Reading a missing key from a const Json is undefined, so contains has to come first.
    if (c.contains("frames")) {
      if (!c["frames"].is_number_integer()) throw DriverError("frames must be a whole number");
      // An unsigned number above INT64_MAX would turn negative when read as signed. It is held at
      // INT64_MAX, and the range check below then refuses it.
      frames = c["frames"].is_number_unsigned() && c["frames"].get<uint64_t>() > uint64_t(INT64_MAX)
                   ? INT64_MAX
                   : c["frames"].get<int64_t>();
    }
    if (frames < 0 || frames > kMaxStepFrames)
      throw DriverError("frames must be between 0 and " + std::to_string(kMaxStepFrames));
    // The cast cannot overflow, since the check above leaves at most 5,184,000.
    app.Step(int(frames));
    return Json{{"frame", Time::FrameCount()}};
  });
  Driver::Register("advance", [&app](const Json& c) {
    if (!c.contains("seconds") || !c["seconds"].is_number()) throw DriverError("advance needs \"seconds\"");
    double s = c["seconds"].get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(s >= 0 && s <= kMaxAdvanceSeconds))
      throw DriverError("seconds must be between 0 and " + std::to_string(int(kMaxAdvanceSeconds)));
    app.Advance(s);
    return Json{{"frame", Time::FrameCount()}};
  });
  Driver::Register("clock", [&app](const Json& c) {
    VirtualClock* vc = app.GetVirtualClock();
    if (!vc) throw DriverError("the clock can be set only headless");
    // Without "local" the command changes nothing and just reports the time.
    if (c.contains("local")) {
      auto t = DateTime::ParseIso(c["local"].get<std::string>(), DateTimeKind::Local);
      if (!t) throw DriverError("local wants YYYY-MM-DDTHH:MM:SS");
      vc->SetLocal(*t);
    }
    return Json{{"local", vc->LocalNow().ToIso()}, {"utc", vc->UtcNow().ToIso()}};
  });
  Driver::Register("tap", [&app](const Json& c) {
    Tap(app, {c.at("x").get<float>(), c.at("y").get<float>()});
    return Json::object();
  });
  Driver::Register("drag", [&app](const Json& c) {
    const Json& pts = c.at("points");
    if (!pts.is_array() || pts.size() < 2) throw DriverError("drag needs at least two points");
    app.Pointer(InputType::PointerDown, PointOf(pts[0]));
    app.Step(1);
    // Each point gets a frame of its own, so the game sees the path and not one jump. Three points
    // take four frames: the press, two moves and the release.
    for (size_t i = 1; i < pts.size(); ++i) {
      app.Pointer(InputType::PointerMove, PointOf(pts[i]));
      app.Step(1);
    }
    app.Pointer(InputType::PointerUp, PointOf(pts.back()));
    app.Step(1);
    return Json::object();
  });
  Driver::Register("tap_node", [&app](const Json& c) {
    std::string name = c.at("name").get<std::string>();
    Object* node = UiTree::FindVisibleByName(name);
    if (!node) throw DriverError("no active, visible element named " + name);
    Vec2 centre = UiTree::CanvasCenter(node);
    // Only the position is passed on, not the node, so whatever the event system finds at that
    // point receives the tap.
    Tap(app, centre);
    return Json{{"x", centre.x}, {"y", centre.y}};
  });
  Driver::Register("key", [&app](const Json& c) {
    std::string key = c.value("key", "");
    if (key != "back") throw DriverError("unknown key: " + key);
    app.PressBack();
    app.Step(1);
    return Json::object();
  });
  Driver::Register("pause", [&app](const Json&) {
    app.Pause();
    return Json::object();
  });
  Driver::Register("resume", [&app](const Json&) {
    app.Resume();
    // Runs one frame so the game has moved on by the time of the reply; pause needs none, as a
    // paused app runs no frames.
    app.Step(1);
    return Json::object();
  });
  Driver::Register("online", [](const Json& c) {
    if (!c.contains("value") || !c["value"].is_boolean()) throw DriverError("online needs a bool \"value\"");
    Network::SetOnline(c["value"].get<bool>());
    return Json{{"online", Network::IsOnline()}};
  });
  Driver::Register("ui", [](const Json&) {
    return Json{{"tree", NodeJson(UiTree::Snapshot())}};
  });
  Driver::Register("logs", [this](const Json&) {
    Json lines = Json::array();
    // The capture exists only when Init ran in driver mode; otherwise the list stays empty.
    if (services_->driverLog)
      for (auto& l : services_->driverLog->Take()) lines.push_back({{"level", LevelName(l.level)}, {"text", l.text}});
    return Json{{"lines", std::move(lines)}};
  });
  Driver::Register("prefs", [](const Json& c) {
    // "set": {key: whole number or text, ...} writes (and flushes) values first, as a tester does.
    if (c.contains("set")) {
      const Json& set = c["set"];
      if (!set.is_object()) throw DriverError("prefs \"set\" must be an object of key: value");
      // The whole set is checked before the first write, so one bad value leaves the preferences
      // untouched.
      for (const auto& [key, value] : set.items())
        if (!value.is_number_integer() && !value.is_string())
          throw DriverError("prefs value of " + key + " must be a whole number or text");
      Prefs& prefs = Prefs::Current();
      for (const auto& [key, value] : set.items()) {
        if (value.is_string())
          prefs.SetString(key, value.get<std::string>());
        else
          prefs.SetInt(key, value.get<int>());
      }
      prefs.Flush();
    }
    // The dump is text; parsing it nests the values in the reply as an object instead of one
    // quoted string.
    return Json{{"prefs", Json::parse(Prefs::Current().DumpJson())}};
  });
  Driver::Register("screenshot", [&app](const Json& c) {
    std::string path = c.value("path", "");
    if (path.empty()) throw DriverError("screenshot needs \"path\"");
    if (std::string why; !IsScreenshotPath(path, why)) throw DriverError("screenshot path " + why);
    if (!app.Screenshot(path)) throw DriverError("could not write " + path);
    return Json{{"path", path}};
  });
  Driver::Register("quit", [&app](const Json&) {
    app.Quit();
    return Json::object();
  });
}

}  // namespace engine
