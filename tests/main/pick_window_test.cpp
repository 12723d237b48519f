// The gacha result popup in a real window (an X server of its own, Xvfb): a new player's run
// reaches the campaign, a trophy draw's results are shown in the popup, and once the reveal has
// ended the screenshot holds the popup's window, its title and its grid of results. Skipped only
// when Xvfb is not installed or cannot start. TW_KEEP_SCREENSHOT names a file to keep the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/window/png.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/features/trophy/local_data.h"
#include "src/main/idle_runner.h"
#include "src/main/login_stand_in.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/engine/window/xvfb_server.h"

namespace {

using popup_index = ns_popup::popup_enum::index;

// Shows a trophy draw's results a second into the campaign (a scene's start drops the popups
// asked for before it), and ends the run half a second after the reveal has ended.
class result_opener final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    if (entered_at_ < 0.0) entered_at_ = app().unscaled_time();
    auto& popups = ns_popup::popup_mgr::instance();
    auto* p = dynamic_cast<ns_pick::result::pick_result*>(popups.get_item(popup_index::PICK_RESULT));
    if (!p) {
      if (!asked_ && app().unscaled_time() - entered_at_ >= 1.0) asked_ = ns_pick::pick_mgr::instance().show_result(
          ns_pick::pick_enum::index::TROPHY, draw());
      return;
    }
    if (p->state() != ns_popup::popup_enum::state::NORMAL || p->is_ani_running()) return;
    if (done_at_ < 0.0) done_at_ = app().unscaled_time();
    if (app().unscaled_time() - done_at_ >= 0.5) {
      shown = p->grid()->data_count();
      app().quit();
    }
  }

 public:
  // The entries the grid held when the picture was taken.
  static inline int shown = 0;

 private:
  // Eleven trophies, every table row in turn.
  static std::vector<std::shared_ptr<ns_reward::reward_data>> draw() {
    std::vector<std::shared_ptr<ns_reward::reward_data>> out;
    const auto* keys = ns_trophy::local_data::instance().index_list();
    for (int i = 0; keys && !keys->empty() && i < 11; ++i) {
      out.push_back(std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::TROPHY,
                                                             (*keys)[static_cast<std::size_t>(i) % keys->size()], 1));
    }
    return out;
  }
  double entered_at_ = -1.0;
  double done_at_ = -1.0;
  bool asked_ = false;
};

int distance(const std::uint8_t* a, const std::uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

class PickWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tw_pick_window_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(PickWindowTest, TheResultPopupShowsADrawsGridInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the opener ends the run once the reveal has ended
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "pick_result.png").string();
  std::ostringstream log;
  result_opener::shown = 0;
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("result_opener");
    holder->dont_destroy_on_load();
    holder->add_component<result_opener>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  EXPECT_EQ(result_opener::shown, 11) << log.str();
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::error_code ignored;
    std::filesystem::copy_file(dir_ / "pick_result.png", keep, std::filesystem::copy_options::overwrite_existing,
                               ignored);
  }

  const auto shot = engine::png::read_file(dir_ / "pick_result.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  ASSERT_EQ(shot->height, 768);
  // The popup's window (1000 x 700 at the centre) stands out from the darkened screen beside it.
  const std::uint8_t* corner = shot->at(40, 384);
  const std::uint8_t* window = shot->at(680, 700);  // below the draw buttons, inside the window
  EXPECT_GT(distance(window, corner), 30);
  // The title's box (600 x 50, 310 px above the centre and 150 px left of it) holds glyphs.
  int glyph = 0;
  for (int y = 384 - 310 - 25; y < 384 - 310 + 25; ++y) {
    for (int px = 530 - 300; px < 530 + 300; ++px) glyph += distance(shot->at(px, y), window) > 120 ? 1 : 0;
  }
  EXPECT_GT(glyph, 20);
  EXPECT_LT(glyph, 600 * 50 / 2);
  // The grid's first line (cells 136 px high from 260 px above the centre) differs from the bare
  // window: the cells and their pictures are drawn.
  int drawn = 0;
  for (int y = 384 - 260 + 10; y < 384 - 260 + 126; y += 2) {
    for (int px = 680 - 470; px < 680 + 470; px += 2) drawn += distance(shot->at(px, y), window) > 30 ? 1 : 0;
  }
  EXPECT_GT(drawn, 200);
}

}  // namespace
