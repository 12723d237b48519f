// The gold blessing in the game started as ./play starts it, against a server the test runs: a
// granted reward adds hours on the server (once, although its first answer is lost and the
// client sends it again), the HUD button counts them down, and the game started again on the
// same data folder and server shows the countdown again from the server's answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/app/scene/scene_mgr.h"
#include "src/battle/scene_game/ui/hud_builder.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/time_mgr.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/features/buff_bless/ui/btn_buff_bless_goldy.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/main/server_child.h"
#include "src/player/reward_data.h"
#include "src/player/reward_mgr.h"
#include "src/player/save_data_connect_mgr.h"
#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;
using scene = ns_scene::scene_enum::index;

// Steps of a script, one after another, each run every frame until it answers true.
class script final : public engine::component {
 public:
  std::vector<std::function<bool()>> steps;
  std::size_t done = 0;

 protected:
  void update() override {
    if (done < steps.size() && steps[done]()) ++done;
    if (done == steps.size()) app().quit();
  }
};

class BuffBlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("tw_buff_bless_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_, ec);
    fs::create_directories(dir_ / "data");
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    server_.stop();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    tenthwave::composition_root::reset_state();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  tenthwave::run_options options() const {
    tenthwave::run_options o;
    o.seconds = 300;  // ended by the script
    o.data_dir = (dir_ / "data").string();
    o.server_url = server_.url();
    o.display = tenthwave::display_mode::headless;
    return o;
  }
  static bool in_game() {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == scene::GAME && !scenes->is_changing();
  }
  static ns_buff_bless::btn_buff_bless_goldy* button() {
    engine::app* a = engine::app::current();
    engine::game_object* hud = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return hud ? hud->get_component_in_children<ns_buff_bless::btn_buff_bless_goldy>(true) : nullptr;
  }
  // The HUD button shows a countdown of at most that many seconds and more than a minute less.
  static bool counting_down_from(float in_seconds) {
    ns_buff_bless::btn_buff_bless_goldy* btn = button();
    const float left = ns_buff_bless::buff_bless_time_goldy_mgr::instance().cooltime_remain_sec();
    return btn && btn->game_obj().active_self() && left <= in_seconds && left > in_seconds - 60.0f;
  }
  void control(const std::string& in_args) {
    const std::string command =
        tw_test::server_executable() + " control " + server_.url() + " " + in_args + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  script* add_script(engine::app&) {
    auto* obj = engine::game_object::create("test_script");
    obj->dont_destroy_on_load();
    return obj->add_component<script>();
  }

  fs::path dir_;
  tenthwave::server_child server_;
};

TEST_F(BuffBlessRunTest, AGrantedBlessingCountsDownAndIsBackFromTheServerAfterARestart) {
  std::string error;
  ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                            (dir_ / "server.log").string(), error, 0))
      << error;
  std::ostringstream first;
  std::string shown;
  int rc = tenthwave::run_game(options(), first, [&](engine::app& app) {
    script* s = add_script(app);
    s->steps = {
        [] { return in_game(); },
        [&] {
          // Level 1 played past stage 10 of chapter 1, kept in the save.
          auto& place = ns_stage::stage_info_mgr::instance();
          EXPECT_NE(place.get_item(1), nullptr);
          if (!place.get_item(1)) return true;
          place.get_item(1)->chapter = 1;
          place.get_item(1)->stage = 12;
          place.save(true);
          // The server applies the grant but its answer is lost: the client sends it again.
          control("fault name=buff_goldy_refresh2_req mode=drop run=1 count=1");
          ns_reward::reward_data grant(ns_reward::reward_enum::type::BUFF_BLESS, 0, 2);
          EXPECT_NE(ns_reward::reward_mgr::instance().take_util()->take(&grant, false, true), nullptr);
          return true;
        },
        // Two hours, not four.
        [] { return counting_down_from(7200.0f); },
        [&] {
          EXPECT_TRUE(ns_buff_bless::buff_bless_connect_mgr::instance().pending_grants().empty());
          const float left = ns_buff_bless::buff_bless_time_goldy_mgr::instance().cooltime_remain_sec();
          shown = button()->txt_time()->get_text();
          EXPECT_EQ(shown, ns_time::time_mgr::instance().time_to_str_num(static_cast<int>(left)));
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_FALSE(shown.empty()) << first.str();

  // A new start: every singleton as a new process has it, the same files and server.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_FALSE(ns_buff_bless::buff_bless_time_goldy_mgr::instance().is_playing());
  std::ostringstream second;
  bool seen = false;
  rc = tenthwave::run_game(options(), second, [&](engine::app& app) {
    script* s = add_script(app);
    s->steps = {
        [] { return in_game(); },
        [] { return counting_down_from(7200.0f); },
        [&] {
          seen = true;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_TRUE(seen) << second.str();
}

}  // namespace
