// The driver's "swipe" through a headless app: the same pointer path as a mouse, an answer after
// the release, and an error naming a character the wheel does not have.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/LetterWheelView.h"
#include "game/puzzle/wheel/WheelDriverCommands.h"

namespace wheel_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Sends commands as JSON lines to a headless app and checks the replies, the words the wheel
// reports and the wheel's JSON state. SetUp starts the app before loading the scene, and loading
// builds the wheel that the lines after it use. HandleLine returns the reply directly, so once
// Send is back the press, drag and release are over and words can be read.
class WheelDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's data.
    dir = fs::temp_directory_path() / ("lettrova-wheel-driver-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    engine::SceneManager::Register("wheel_driver", [this](engine::Scene& s) {
      engine::Object* area = s.CreateObject("wheel_area");
      area->Transform().Stretch(0, 1100, 0, 0);
      wheel = Quillo::BuildLetterWheel(area);
    });
    engine::SceneManager::Load("wheel_driver");
    wheel->Initialize();
    wheel->OnWordSelected.Connect([this](const std::string& w) { words.push_back(w); });
    Quillo::RegisterWheelDriverCommands();
  }
  void TearDown() override {
    // The app goes first, since it was given dir as its data directory and may still use it while
    // shutting down.
    app.reset();
    fs::remove_all(dir);
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }

  fs::path dir;
  std::unique_ptr<engine::App> app;
  Quillo::LetterWheel* wheel = nullptr;
  std::vector<std::string> words;
};

TEST_F(WheelDriverTest, SwipeSpellsTheWordThroughThePointerAndAnswersAfterTheRelease) {
  wheel->SetupLetters("GR\xC3\x9CNE", Quillo::HouseBuilding::kPackGreen);  // GRÜNE
  wheel->Scramble(true);  // the swipe waits for the moving letters
  json a = Send({{"cmd", "swipe"}, {"word", "GR\xC3\x9CN"}});
  ASSERT_TRUE(a["ok"].get<bool>()) << a.dump();
  EXPECT_EQ(a["selected"], "GR\xC3\x9CN");
  EXPECT_EQ(words, (std::vector<std::string>{"GR\xC3\x9CN"}));
  EXPECT_EQ(wheel->CurrentState(), Quillo::LetterWheel::State::Idle);

  // G and R are on the wheel but A is not, so the whole word is refused and nothing is reported:
  // words stays at one entry.
  a = Send({{"cmd", "swipe"}, {"word", "GRAU"}});
  EXPECT_FALSE(a["ok"].get<bool>());
  EXPECT_NE(a["error"].get<std::string>().find("'A'"), std::string::npos) << a.dump();
  EXPECT_EQ(words.size(), 1u);
  // A swipe without a word field still has to get a valid JSON reply, with ok set to false.
  EXPECT_FALSE(Send({{"cmd", "swipe"}})["ok"].get<bool>());
}

TEST_F(WheelDriverTest, StateFieldsListTheLettersWhereTheyAreDrawn) {
  wheel->SetupLetters("ABC", Quillo::HouseBuilding::kPackGreen);
  const json state = json::parse(Quillo::WheelStateJson());
  ASSERT_EQ(state["wheel"].size(), 3u);
  for (const json& l : state["wheel"]) {
    const engine::Vec2 p{l["x"].get<float>(), l["y"].get<float>()};
    // GetLetterByText returns several matches; with A, B and C each on the wheel once, entry 0 is
    // the only candidate.
    const auto found = wheel->GetLetterByText(l["letter"].get<std::string>());
    ASSERT_NE(found[0], nullptr);
    EXPECT_NEAR(engine::Vec2::Distance(p, wheel->LetterCanvasPosition(found[0])), 0, 0.1f);
  }
  // Slot 0 is at the top of the wheel.
  EXPECT_LT(state["wheel"][0]["y"].get<float>(), state["wheel"][1]["y"].get<float>());
}

}  // namespace
}  // namespace wheel_test
