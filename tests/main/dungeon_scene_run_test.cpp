// The dungeon runs as a player plays them in the game started as ./play starts it, against a
// server the test runs, driven by the finger from the HUD: a save that meets the entry rules (the
// quest that opens the dwarf dungeon done, level 1 chapter 5 reached, the campaign deck copied into
// the dungeons' sets), dwarf level 1 entered through the select popup, the overview and the enter
// popup; the key goes when the battle begins, the result popup shows the reward paid, its close
// walks back to the campaign. The run is killed once the best run reached the DUNGEON_DWARF file;
// the next start reads it back, sweeps ten runs for ten times that best, and plays a dwarf, a flame
// and a vorun run the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/finger.h"
#include "src/features/deck/deck_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/finger_steps.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using tw_test::settle;
using tw_test::tap;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using kind = ns_save_data::save_data_enum::type;
using step = std::function<bool()>;
namespace dd = ns_dungeon;

class DungeonSceneRunTest : public tw_test::live_game_fixture {
 protected:
  DungeonSceneRunTest() : live_game_fixture("tw_dungeon_scene", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::int64_t amount(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  static std::string held(goods in_type) {
    const auto* value = ns_user::user_info_mgr::instance().get_goods_infinity(in_type);
    return value ? value->ToString(false) : "0";
  }
  static dd::dwarf::dungeon_dwarf_info_mgr& dwarf() { return dd::dwarf::dungeon_dwarf_info_mgr::instance(); }
  static bool in_scene(scene in_scene) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == in_scene && !scenes->is_changing();
  }
  // The save the runs start from: past the quest that opens the dwarf dungeon, level 1 chapter 5
  // reached, keys, a hero that clears the first levels, and the campaign deck in the dungeons.
  static bool meet_entry_rules() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(dd::dungeon_enum::QUEST_INDEX_DWARF + 1);
    if (!ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at))) return false;
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    if (auto info = place.get_item(1); info && info->chapter < 5) {
      info->chapter = 5;
      info->stage = 1;
    }
    ns_unit::hero::hero_levelup_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::levelup_index::ATTACK, 300);
    for (scene s : {scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_VORUN}) {
      if (!ns_deck::deck_mgr::instance().deck_copy(scene::GAME, s, -1)) return false;
    }
    auto& wallet = ns_user::user_info_mgr::instance();
    return wallet.add_goods(goods::KEY_DUNGEON_DWARF, std::int64_t{12}, false, "test") &&
           wallet.add_goods(goods::KEY_DUNGEON_FLAME, std::int64_t{2}, false, "test") &&
           wallet.add_goods(goods::KEY_DUNGEON_VORUN, std::int64_t{2}, false, "test");
  }
  template <class Popup>
  static Popup* shown(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  static step tap_part(popup_index in_index, const char* in_path) {
    return tap([in_index, in_path] { return tw_test::in_popup(in_index, in_path); });
  }
  // The overview's enter button, tapped until the enter popup shows (a tap in the frame the finger
  // lifts is not taken), then the enter popup's own button.
  static std::vector<step> enter_from(popup_index in_overview) {
    return {
        [] { return true; },
        [in_overview, frames = std::make_shared<int>(0)] {
          if (popups().is_show(popup_index::DUNGEON_ENTER)) return true;
          auto* o = shown<dd::overview::dungeon_overview_abstract>(in_overview);
          if ((*frames)++ % 30 == 0 && o && o->btn_enter()) engine::ui::click(&o->btn_enter()->game_obj());
          return false;
        },
        settle(),
        tap_part(popup_index::DUNGEON_ENTER, "window/btn_enter"),
    };
  }
  // One run seen through: the scene, the key spent at BATTLE, the result popup, its close, the
  // campaign again.
  struct run_log {
    bool entered = false;
    std::int64_t keys_before = -1;
    std::int64_t keys_at_battle = -1;
    std::string paid_before;
    std::string paid_after;
    bool result_shown = false;
    bool back = false;
  };
  static std::vector<step> play(scene in_scene, goods in_key, goods in_reward, popup_index in_result, run_log& io_log) {
    return {
        [&io_log, in_scene, in_key, in_reward] {
          io_log.entered = in_scene == in_scene_now();
          if (io_log.entered && io_log.keys_before < 0) io_log.keys_before = amount(in_key);
          if (io_log.entered) io_log.paid_before = held(in_reward);
          return io_log.entered;
        },
        [&io_log, in_result, in_key] {
          io_log.keys_at_battle = amount(in_key);
          return popups().is_show(in_result);
        },
        [&io_log, in_reward] {
          io_log.result_shown = true;
          io_log.paid_after = held(in_reward);
          return true;
        },
        settle(),
        tap_part(in_result, "window/btn_close"),
        [&io_log] { return io_log.back = in_scene_now() == scene::GAME; },
    };
  }
  static scene in_scene_now() {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && !scenes->is_changing() ? scenes->current_scene_index() : scene::NONE;
  }
  static std::string best_on_disk() {
    const std::string path = ns_save_data::util_save::get_path(kind::DUNGEON_DWARF);
    if (!std::filesystem::exists(path)) return "";
    const auto record = serializer::Deserialize<dd::dwarf::dungeon_dwarf_info_mgr::saved_data>(
        ns_save_data::util_save::read_payload(path));
    return record ? record->reward_best.ToString(false) : "";
  }
};

}  // namespace

namespace {

TEST_F(DungeonSceneRunTest, ADwarfRunByFingerPaysItsBestWhichOutlivesAKillAndSweepsTenTimesThenFlameAndVorun) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  // The files the runs write, read from here too.
  engine::application::set_persistent_data_path(options().data_dir);
  // The first start makes the account and ends as a player ends a session.
  {
    std::ostringstream first;
    const int rc = tenthwave::run_game(options(), first, [](engine::app&) { script::add()->steps = {[] { return in_game(); }}; });
    ASSERT_EQ(rc, 0) << first.str();
  }
  // The next plays dwarf level 1 by finger and is killed once its best reached the file.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_NO_FATAL_FAILURE(run_until_killed(
      [](engine::app&) {
        static run_log log;
        script* s = script::add();
        s->steps = {
            [] { return in_game(); },
            // The save as the device holds it before the run (every kind written).
            [] { return meet_entry_rules() && ns_save_data::save_data_mgr::instance()->save_all(); },
            tw_test::tap_named("btn_dungeon"),
            [] { return shown<dd::select::dungeon_select>(popup_index::DUNGEON_SELECT) != nullptr; },
            settle(),
            // The dungeon tab's dwarf cell, tapped until the overview shows.
            [frames = std::make_shared<int>(0)] {
              if (popups().is_show(popup_index::DUNGEON_OVERVIEW_DWARF)) return true;
              auto* select = shown<dd::select::dungeon_select>(popup_index::DUNGEON_SELECT);
              auto* page = select ? dynamic_cast<dd::select::part_select*>(select->part()->get_part(dd::select::tab_type::DUNGEON))
                                  : nullptr;
              auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
              if ((*frames)++ % 30 == 0 && cell) engine::ui::click(&cell->game_obj());
              return false;
            },
            [] { return popups().is_show(popup_index::DUNGEON_OVERVIEW_DWARF); },
            settle(),
        };
        for (step& e : enter_from(popup_index::DUNGEON_OVERVIEW_DWARF)) s->steps.push_back(std::move(e));
        for (step& e : play(scene::DUNGEON_DWARF, goods::KEY_DUNGEON_DWARF, goods::EQUIPMENT_STONE,
                            popup_index::DUNGEON_RESULT_DWARF, log)) {
          s->steps.push_back(std::move(e));
        }
        s->steps.push_back([] { return false; });  // plays on until killed
      },
      [] {
        const std::string best = best_on_disk();
        return !best.empty() && best != "0";
      }));
  const std::string best = best_on_disk();

  // The next start reads the best back, sweeps ten runs, then a flame and a vorun run.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream out;
  std::string read_best;
  std::int64_t keys_before_sweep = -1;
  std::int64_t keys_after_sweep = -1;
  std::string stones_before_sweep;
  std::string stones_after_sweep;
  run_log again;
  run_log flame;
  run_log vorun;
  int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read_best = dwarf().reward_best().ToString(false);
          return meet_entry_rules();
        },
        [] { return dd::dungeon_mgr::instance().show_overview(dd::dungeon_enum::index::DWARF); },
        [] { return popups().is_show(popup_index::DUNGEON_OVERVIEW_DWARF); },
        settle(),
        tap([] {
          auto* o = shown<dd::overview::dungeon_overview_dwarf>(popup_index::DUNGEON_OVERVIEW_DWARF);
          return o && o->btn_sweep() ? &o->btn_sweep()->game_obj() : nullptr;
        }),
        [] { return popups().is_show(popup_index::DUNGEON_COMMON_CONFIRM_POPUP); },
        settle(),
        tap_part(popup_index::DUNGEON_COMMON_CONFIRM_POPUP, "window/btn_confirm"),
        [] { return popups().is_show(popup_index::DUNGEON_SWEEP_DWARF); },
        settle(),
        [&] {
          keys_before_sweep = amount(goods::KEY_DUNGEON_DWARF);
          stones_before_sweep = held(goods::EQUIPMENT_STONE);
          return true;
        },
        tap_part(popup_index::DUNGEON_SWEEP_DWARF, "window/btn_sweep_10"),
        [&] {
          keys_after_sweep = amount(goods::KEY_DUNGEON_DWARF);
          stones_after_sweep = held(goods::EQUIPMENT_STONE);
          return keys_after_sweep != keys_before_sweep;
        },
        [] {
          popups().hide_all(true, false);
          return dd::dungeon_mgr::instance().show_overview(dd::dungeon_enum::index::DWARF);
        },
        [] { return popups().is_show(popup_index::DUNGEON_OVERVIEW_DWARF); },
        settle(),
    };
    for (step& e : enter_from(popup_index::DUNGEON_OVERVIEW_DWARF)) s->steps.push_back(std::move(e));
    for (step& e : play(scene::DUNGEON_DWARF, goods::KEY_DUNGEON_DWARF, goods::EQUIPMENT_STONE,
                        popup_index::DUNGEON_RESULT_DWARF, again)) {
      s->steps.push_back(std::move(e));
    }
    s->steps.push_back([] { return dd::dungeon_mgr::instance().show_overview(dd::dungeon_enum::index::FLAME); });
    s->steps.push_back([] { return popups().is_show(popup_index::DUNGEON_OVERVIEW_FLAME); });
    s->steps.push_back(settle());
    for (step& e : enter_from(popup_index::DUNGEON_OVERVIEW_FLAME)) s->steps.push_back(std::move(e));
    for (step& e : play(scene::DUNGEON_FLAME, goods::KEY_DUNGEON_FLAME, goods::HERO_STONE,
                        popup_index::DUNGEON_RESULT_FLAME, flame)) {
      s->steps.push_back(std::move(e));
    }
    s->steps.push_back([] { return dd::dungeon_mgr::instance().show_overview(dd::dungeon_enum::index::VORUN); });
    s->steps.push_back([] { return popups().is_show(popup_index::DUNGEON_OVERVIEW_VORUN); });
    s->steps.push_back(settle());
    for (step& e : enter_from(popup_index::DUNGEON_OVERVIEW_VORUN)) s->steps.push_back(std::move(e));
    for (step& e : play(scene::DUNGEON_VORUN, goods::KEY_DUNGEON_VORUN, goods::GOLD, popup_index::DUNGEON_RESULT_VORUN,
                        vorun)) {
      s->steps.push_back(std::move(e));
    }
  });
  ASSERT_EQ(rc, 0) << out.str();
  ASSERT_FALSE(best.empty());
  EXPECT_NE(best, "0");
  EXPECT_EQ(read_best, best) << out.str();
  EXPECT_EQ(keys_after_sweep, keys_before_sweep - 10);
  EXPECT_EQ(std::stoll(stones_after_sweep), std::stoll(stones_before_sweep) + 10 * std::stoll(best));
  for (const run_log* r : {&again, &flame, &vorun}) {
    EXPECT_TRUE(r->entered);
    EXPECT_EQ(r->keys_at_battle, r->keys_before - 1);
    EXPECT_TRUE(r->result_shown);
    EXPECT_TRUE(r->back);
  }
  EXPECT_NE(again.paid_after, again.paid_before);
  EXPECT_NE(flame.paid_after, flame.paid_before);
  // The progress lines name each dungeon's scene during its run and the campaign's after it.
  const std::string lines = out.str();
  for (const char* name : {"scene dungeon_dwarf", "scene dungeon_flame", "scene dungeon_vorun"}) {
    const auto during = lines.find(name);
    ASSERT_NE(during, std::string::npos) << name << "\n" << lines;
    EXPECT_NE(lines.find("scene game", during), std::string::npos) << name;
  }
  EXPECT_EQ(lines.find("error"), std::string::npos) << lines;
}

}  // namespace
