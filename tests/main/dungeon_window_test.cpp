// A dwarf dungeon run in a real window (under a virtual display), in the game started as ./play
// starts it: once the campaign stands, the quest that opens the dwarf dungeon is past and a key is
// held; the run is entered and the test ends it with a screenshot once the count-down has shown
// for a second. TW_KEEP_SCREENSHOT=FILE keeps the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/window/png.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/scene/ui/remain_time.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/idle_runner.h"
#include "src/main/login_stand_in.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/engine/window/xvfb_server.h"

namespace {

namespace dd = ns_dungeon;

// In the campaign: the dwarf dungeon opened and level 1 entered; in the run: the count-down
// noted, and the run ended a second after it first showed.
class dwarf_run_watcher final : public engine::component {
 protected:
  void update() override {
    const std::string& scene = app().active_scene();
    if (scene == "game" && !did_enter_) {
      if (app().unscaled_time() < 2.0) return;
      ns_quest::quest_info_mgr_saved_data at;
      at.current_index = static_cast<ns_quest::quest_enum::index>(dd::dungeon_enum::QUEST_INDEX_DWARF + 1);
      ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at));
      auto& dwarf = dd::dwarf::dungeon_dwarf_info_mgr::instance();
      if (!dwarf.get_item(1)) dwarf.add_item(1);
      ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::KEY_DUNGEON_DWARF, 3, false,
                                                   "test");
      did_enter_ = dd::dungeon_mgr::instance().enter(dd::dungeon_enum::index::DWARF, 1, false);
      return;
    }
    if (scene != "dungeon_dwarf") return;
    engine::game_object* obj = app().find("remain_time");
    auto* widget = obj ? obj->get_component<ns_scene_dungeon::remain_time>() : nullptr;
    if (!widget || !widget->txt_value() || widget->txt_value()->get_text().empty()) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ < 1.0) return;
    count_down = widget->txt_value()->get_text();
    app().quit();
  }

 public:
  static inline std::string count_down;

 private:
  bool did_enter_ = false;
  double shown_at_ = -1.0;
};

TEST(DungeonWindowTest, ADwarfRunShowsItsCountDownInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tw_dungeon_window_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the watcher ends the run
  o.seconds_given = true;
  o.data_dir = (dir / "data").string();
  o.screenshot = (dir / "dwarf_run.png").string();
  std::ostringstream log;
  dwarf_run_watcher::count_down.clear();
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("dwarf_run_watcher");
    holder->dont_destroy_on_load();
    holder->add_component<dwarf_run_watcher>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  EXPECT_FALSE(dwarf_run_watcher::count_down.empty()) << log.str();
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir / "dwarf_run.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  const auto shot = engine::png::read_file(dir / "dwarf_run.png");
  EXPECT_TRUE(shot) << log.str();
  std::filesystem::remove_all(dir);
}

}  // namespace
