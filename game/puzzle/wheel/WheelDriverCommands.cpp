/*
 * Lets the driver spell words on the letter wheel through the app's own input events, one frame
 * per event, and describes the wheel's letters as JSON. A swipe is first planned as a list of
 * points, then played as press, moves and release. Typing is first turned into a full event list,
 * then sent. Both commands listen to OnWordSelected just while they run, so the answer holds what
 * the wheel itself reported.
 */
#include "game/puzzle/wheel/WheelDriverCommands.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/ui/EventSystem.h"
#include "game/puzzle/wheel/KeyboardWordInput.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"

namespace Quillo {

namespace {

constexpr float kStepUnits = 20;      // longest pointer move between two frames
constexpr float kClearanceMargin = 8;  // extra room kept from letters that are passed by

// Projects p onto the segment and clamps to its ends. For a = (0,0), b = (10,0), p = (13,4), t is
// 1.3 clamped to 1, so the distance is 5. A zero-length segment measures to a.
float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a;
  const float len2 = ab.Dot(ab);
  const float t = len2 > 0 ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
  return engine::Vec2::Distance(p, a + ab * t);
}

engine::Object* LettersSpace(const LetterWheel& wheel) {
  return wheel.lettersContainer ? wheel.lettersContainer.Get() : wheel.Owner();
}

// True when the way a→b keeps clear of every letter in `avoid`.
bool Clear(engine::Vec2 a, engine::Vec2 b, const std::vector<engine::Vec2>& avoid, float radius) {
  for (engine::Vec2 p : avoid)
    if (DistanceToSegment(p, a, b) <= radius) return false;
  return true;
}

void AppendSegment(std::vector<engine::Vec2>& out, engine::Vec2 a, engine::Vec2 b) {
  // A 50-unit way gives ceil(2.5) = 3 steps, at 1/3, 2/3 and 1. The start is left out because it
  // already ends the path, and at least one step is made even when a equals b.
  const int steps = std::max(1, int(std::ceil(engine::Vec2::Distance(a, b) / kStepUnits)));
  for (int i = 1; i <= steps; ++i) out.push_back(a + (b - a) * (float(i) / float(steps)));
}

LetterWheel* FindWheel() { return engine::SceneManager::FindObjectOfType<LetterWheel>(); }

}  // namespace

std::vector<engine::Vec2> SwipePathFor(const LetterWheel& wheel, const std::string& word, std::string* error) {
  std::vector<LetterUI*> picks;
  // Each character takes the first matching letter not picked yet, so a word with a double letter
  // needs two such letters on the wheel. The texts are compared exactly, without changing case.
  for (char32_t c : LetterText::ToU32(word)) {
    const std::string text = LetterText::ToUtf8(std::u32string(1, c));
    LetterUI* found = nullptr;
    for (LetterUI* l : wheel.letterUIs)
      if (l->Letter() == text && std::find(picks.begin(), picks.end(), l) == picks.end()) {
        found = l;
        break;
      }
    if (!found) {
      if (error) *error = "the letter '" + text + "' is not on the wheel";
      return {};
    }
    picks.push_back(found);
  }
  if (picks.empty()) {
    if (error) *error = "swipe needs a word";
    return {};
  }

  // Plan in the letters' local space, where the pick-up distance is measured.
  auto local = [](const LetterUI* l) { return l->Owner()->Transform().AnchoredPosition(); };
  const float radius = wheel.selectThreshold + kClearanceMargin;
  std::vector<engine::Vec2> path{local(picks[0])};
  for (size_t i = 1; i < picks.size(); ++i) {
    // Letters to keep clear of: those that are neither the target nor already picked. Letters due
    // later in the word are included, since touching one early would select it out of order.
    std::vector<engine::Vec2> avoid;
    for (const LetterUI* l : wheel.letterUIs)
      if (l != picks[i] && std::find(picks.begin(), picks.begin() + long(i), l) == picks.begin() + long(i))
        avoid.push_back(local(l));
    const engine::Vec2 from = path.back(), to = local(picks[i]);
    if (Clear(from, to, avoid, radius)) {
      AppendSegment(path, from, to);
    } else {
      // The detour passes through the origin of the letters' space.
      AppendSegment(path, from, {0, 0});
      AppendSegment(path, {0, 0}, to);
    }
  }
  // Converted last, so that the threshold and step lengths above are measured in local units.
  const engine::RectTransform& space = LettersSpace(wheel)->Transform();
  for (engine::Vec2& p : path) p = space.LocalToWorldPoint(p);
  return path;
}

bool TypeOnWheel(engine::App& app, const std::string& text, const std::vector<std::string>& keys, bool enter,
                 TypeResult& result, std::string* error) {
  using engine::InputType;
  // The whole list is built before the first event is sent, so an unknown key name returns false
  // with nothing typed and `result` untouched.
  std::vector<engine::InputEvent> events;
  for (char32_t c : LetterText::ToU32(text))
    events.push_back({InputType::TextInput, {}, LetterText::ToUtf8(std::u32string(1, c))});
  for (const std::string& k : keys) {
    if (k == "backspace") events.push_back({InputType::KeyBackspace, {}, {}});
    else if (k == "enter") events.push_back({InputType::KeyEnter, {}, {}});
    else if (k == "escape") events.push_back({InputType::Back, {}, {}});
    else if (k == "space") events.push_back({InputType::TextInput, {}, " "});
    else {
      if (error) *error = "unknown key \"" + k + "\" (backspace, enter, escape, space)";
      return false;
    }
  }
  if (enter) events.push_back({InputType::KeyEnter, {}, {}});

  result = {};
  // With no wheel the events are still sent and the result stays empty.
  LetterWheel* wheel = FindWheel();
  engine::Connection reported, rejected;
  if (wheel) {
    // The handlers write into `result` by reference, so both connections are dropped before
    // returning. If several words are reported, the last one stays in `selected`.
    reported = wheel->OnWordSelected.Connect([&](const std::string& w) {
      result.selected = w;
      result.raised = true;
    });
    if (auto* keyboard = wheel->Owner()->GetComponent<KeyboardWordInput>())
      rejected = keyboard->OnLetterRejected.Connect([&](const std::string& c) { result.rejected.push_back(c); });
  }
  for (const engine::InputEvent& e : events) {
    app.HandleEvent(e);
    app.Step(1);
  }
  // Keys held back by a shuffle are taken once the letters stand still.
  for (int i = 0; i < 120; ++i) {
    // Looked up again on each pass, because a stepped frame runs game code that may have replaced
    // or removed the wheel. The wait ends after 120 frames even if keys are still pending.
    wheel = FindWheel();
    auto* keyboard = wheel ? wheel->Owner()->GetComponent<KeyboardWordInput>() : nullptr;
    if (!keyboard || !keyboard->HasPendingKeys()) break;
    app.Step(1);
  }
  reported.Disconnect();
  rejected.Disconnect();
  wheel = FindWheel();
  // Filled just for a selection made by typing; a word in progress from a swipe is left out.
  if (wheel && wheel->IsTypedSelection()) result.typed = wheel->GetSelectedWord();
  return true;
}

std::string WheelStateJson() {
  nlohmann::ordered_json letters = nlohmann::ordered_json::array();
  if (LetterWheel* wheel = FindWheel())
    for (LetterUI* l : wheel->LettersInSlotOrder()) {
      const engine::Vec2 p = wheel->LetterCanvasPosition(l);
      letters.push_back({{"letter", l->Letter()}, {"x", std::round(p.x * 10) / 10}, {"y", std::round(p.y * 10) / 10}});
    }
  return nlohmann::ordered_json{{"wheel", letters}}.dump();
}

void RegisterWheelDriverCommands() {
  using engine::Driver::Json;
  engine::Driver::Register("type", [](const Json& cmd) -> Json {
    engine::App* app = engine::App::Current();
    if (!app) throw engine::DriverError("type needs the running app");
    // Read as Json rather than as a string, so that a value of the wrong type reaches the check
    // below and gets this command's own message.
    const Json text = cmd.value("text", Json(""));
    if (!text.is_string()) throw engine::DriverError("type's \"text\" is a string");
    std::vector<std::string> keys;
    if (cmd.contains("keys")) {
      if (!cmd.at("keys").is_array()) throw engine::DriverError("type's \"keys\" is a list of key names");
      for (const Json& k : cmd.at("keys")) {
        if (!k.is_string()) throw engine::DriverError("type's \"keys\" is a list of key names");
        keys.push_back(k.get<std::string>());
      }
    }
    const Json enter = cmd.value("enter", Json(false));
    if (!enter.is_boolean()) throw engine::DriverError("type's \"enter\" is true or false");
    TypeResult result;
    std::string error;
    if (!TypeOnWheel(*app, text.get<std::string>(), keys, enter.get<bool>(), result, &error))
      throw engine::DriverError(error);
    return Json{{"selected", result.selected}, {"raised", result.raised}, {"typed", result.typed},
                {"rejected", result.rejected}};
  });
  engine::Driver::Register("swipe", [](const Json& cmd) -> Json {
    if (!cmd.contains("word") || !cmd.at("word").is_string()) throw engine::DriverError("swipe needs a \"word\"");
    engine::App* app = engine::App::Current();
    if (!app) throw engine::DriverError("swipe needs the running app");
    LetterWheel* wheel = FindWheel();
    if (!wheel) throw engine::DriverError("no letter wheel is shown");
    // Let an animated shuffle finish: the wheel ignores drags while letters move.
    for (int i = 0; i < 120 && wheel->isAnimatingLetters; ++i) app->Step(1);

    std::string error;
    // Planned after the shuffle wait, because the path is built from where the letters stand now.
    const std::vector<engine::Vec2> path = SwipePathFor(*wheel, cmd.at("word").get<std::string>(), &error);
    if (path.empty()) throw engine::DriverError(error);

    std::string reported;
    bool raised = false;
    engine::Connection c = wheel->OnWordSelected.Connect([&](const std::string& w) {
      reported = w;
      raised = true;
    });
    // The press gets a frame of its own before the first move. A one-letter word has a single path
    // point, so it is just pressed and released there.
    app->Pointer(engine::InputType::PointerDown, path.front());
    app->Step(1);
    for (size_t i = 1; i < path.size(); ++i) {
      app->Pointer(engine::InputType::PointerMove, path[i]);
      app->Step(1);
    }
    app->Pointer(engine::InputType::PointerUp, path.back());
    app->Step(1);
    c.Disconnect();
    Json answer{{"selected", reported}, {"raised", raised}};
    return answer;
  });
}

}  // namespace Quillo
