// The dwarf dungeon as a player meets it in the game started as ./play starts it, against a server
// the test runs, driven by the finger: past the quest that opens it, the HUD's dungeon button opens
// the select popup, its dwarf cell the overview; holding minus moves the level down; the enter
// popup's button takes the player into the dungeon, whose run spends a key and ends in its result
// popup, closed back to the campaign. A run settled as the battle settles it sets the
// best; the overview's sweep, confirmed, opens the sweep popup, whose x10 takes ten keys and pays
// ten best runs. A later run killed once all four dungeons' records reached their files leaves
// them there for the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using kind = ns_save_data::save_data_enum::type;
using step = std::function<bool()>;
namespace dd = ns_dungeon;

class DungeonRunTest : public tw_test::live_game_fixture {
 protected:
  DungeonRunTest() : live_game_fixture("tw_dungeon", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::int64_t amount(goods in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  // Equipment stones are held as a big number.
  static std::string stones() {
    const auto* held = ns_user::user_info_mgr::instance().get_goods_infinity(goods::EQUIPMENT_STONE);
    return held ? held->ToString(false) : "none";
  }
  static dd::dwarf::dungeon_dwarf_info_mgr& dwarf() { return dd::dwarf::dungeon_dwarf_info_mgr::instance(); }
  template <class Popup>
  static Popup* shown(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  static dd::overview::dungeon_overview_dwarf* overview() {
    return shown<dd::overview::dungeon_overview_dwarf>(popup_index::DUNGEON_OVERVIEW_DWARF);
  }
  static engine::game_object* part(popup_index in_index, const char* in_path) {
    ns_popup::popup* p = popups().is_show(in_index) ? popups().get_item(in_index) : nullptr;
    engine::transform* t = p ? p->game_obj().transform().find(in_path) : nullptr;
    return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
  }
  // A step that waits the frames a popup's fade takes, so that its buttons take taps.
  static step settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 40; };
  }
  // A step that taps what `in_find` gives once it is there.
  static step tap(std::function<engine::game_object*()> in_find) {
    return [in_find] {
      engine::game_object* obj = in_find();
      return obj && engine::ui::click(obj);
    };
  }
  static step tap_part(popup_index in_index, const char* in_path) {
    return tap([in_index, in_path] { return part(in_index, in_path); });
  }
  // The quest chain past the quest that opens the dwarf dungeon, and dwarf levels 1..3 unlocked.
  static void open_dwarf() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(dd::dungeon_enum::QUEST_INDEX_DWARF + 1);
    EXPECT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
    for (int lv = 1; lv <= 3; ++lv) dwarf().add_item(lv);
  }
  // The unlocked levels of a dungeon's record as its file holds it now; -1 without the file.
  template <class Store>
  static int levels_on_disk(kind in_kind) {
    const std::string path = ns_save_data::util_save::get_path(in_kind);
    if (!std::filesystem::exists(path)) return -1;
    const auto record = serializer::Deserialize<typename Store::saved_data>(ns_save_data::util_save::read_payload(path));
    return record ? record->count() : -1;
  }
  static bool all_on_disk(int in_levels) {
    return levels_on_disk<dd::dwarf::dungeon_dwarf_info_mgr>(kind::DUNGEON_DWARF) >= in_levels &&
           levels_on_disk<dd::flame::dungeon_flame_info_mgr>(kind::DUNGEON_FLAME) >= in_levels &&
           levels_on_disk<dd::gate::dungeon_gate_info_mgr>(kind::DUNGEON_GATE) >= in_levels &&
           levels_on_disk<dd::vorun::dungeon_vorun_info_mgr>(kind::DUNGEON_VORUN) >= in_levels;
  }
};

TEST_F(DungeonRunTest, TheHudLeadsToTheDwarfOverviewWhoseEntryAndSweepsWorkAndTheFourRecordsOutliveAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  const std::int64_t kKeys = 12;
  int start_lv = -1;
  int held_lv = -1;
  bool entered = false;
  bool left = false;
  std::int64_t keys_after_entry = -1;
  std::string best;
  std::int64_t keys_before_sweep = -1;
  std::int64_t stones_before_sweep = -1;
  std::int64_t keys_after_sweep = -1;
  std::int64_t stones_after_sweep = -1;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          open_dwarf();
          EXPECT_TRUE(ns_user::user_info_mgr::instance().add_goods(goods::KEY_DUNGEON_DWARF, kKeys, false, "test"));
          return true;
        },
        // The HUD's dungeon button, then the dungeon tab's dwarf cell.
        tap([] {
          engine::app* a = engine::app::current();
          return a ? a->find("btn_dungeon") : nullptr;
        }),
        [] { return shown<dd::select::dungeon_select>(popup_index::DUNGEON_SELECT) != nullptr; },
        settle(),
        tap([] {
          auto* select = shown<dd::select::dungeon_select>(popup_index::DUNGEON_SELECT);
          auto* page = select ? dynamic_cast<dd::select::part_select*>(select->part()->get_part(dd::select::tab_type::DUNGEON))
                              : nullptr;
          auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
          return cell ? &cell->game_obj() : nullptr;
        }),
        [] { return overview() != nullptr; },
        settle(),
        // Minus held until the level has moved down to 1; the enter button, tapped until the enter
        // popup shows (a tap in the frame the finger lifts is not taken).
        [&] {
          start_lv = overview()->select_lv();
          return engine::ui::press(&overview()->input()->btn_sub()->game_obj());
        },
        [&] {
          if (!overview() || overview()->select_lv() != 1) return false;
          engine::ui::release();
          held_lv = overview()->select_lv();
          return true;
        },
        settle(),
        [frames = std::make_shared<int>(0)] {
          if (popups().is_show(popup_index::DUNGEON_ENTER)) return true;
          if ((*frames)++ % 30 == 0 && overview()) {
            engine::ui::click(&overview()->btn_enter()->game_obj());
          }
          return false;
        },
        settle(),
        tap_part(popup_index::DUNGEON_ENTER, "window/btn_enter"),
        // Into the dwarf dungeon's scene; the run (without a deck copied into the dungeon the hero
        // fires nothing) spends its key at the battle, runs out its time and shows its result,
        // whose close walks back to the campaign.
        [&] {
          const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
          entered = scenes && (scenes->is_changing() ||
                               scenes->current_scene_index() == ns_scene::scene_enum::index::DUNGEON_DWARF);
          return entered;
        },
        [] { return popups().is_show(popup_index::DUNGEON_RESULT_DWARF); },
        settle(),
        tap_part(popup_index::DUNGEON_RESULT_DWARF, "window/btn_close"),
        [&] {
          left = in_game();
          keys_after_entry = amount(goods::KEY_DUNGEON_DWARF);
          return left;
        },
        // The battle's settlement of a cleared level 1 run: eight dwarfs and two kings.
        [&] {
          // (The level the entry chose; back in the campaign the store plays level 1 again.)
          dwarf().set_select_lv(1);
          dwarf().set_make_count(10);
          dwarf().set_normal_kill_count(8);
          dwarf().set_boss_kill_count(2);
          const auto current = dwarf().reward_current();
          EXPECT_TRUE(current && current->ToString(false) == "1040")
              << (current ? current->ToString(false) : "null") << " " << dwarf().normal_kill_count() << " "
              << dwarf().boss_kill_count() << " " << dwarf().select_lv();
          const std::string before = stones();
          EXPECT_TRUE(dd::dungeon_mgr::instance().do_result_dwarf());
          EXPECT_EQ(stones(), "1040") << before;
          best = dwarf().reward_best().ToString(false);
          return dd::dungeon_mgr::instance().show_overview(dd::dungeon_enum::index::DWARF);
        },
        [] { return overview() != nullptr; },
        settle(),
        tap([] { return overview() ? &overview()->btn_sweep()->game_obj() : nullptr; }),
        [] { return popups().is_show(popup_index::DUNGEON_COMMON_CONFIRM_POPUP); },
        settle(),
        tap_part(popup_index::DUNGEON_COMMON_CONFIRM_POPUP, "window/btn_confirm"),
        [] { return popups().is_show(popup_index::DUNGEON_SWEEP_DWARF); },
        settle(),
        [&] {
          keys_before_sweep = amount(goods::KEY_DUNGEON_DWARF);
          stones_before_sweep = std::stoll(stones());
          return true;
        },
        tap_part(popup_index::DUNGEON_SWEEP_DWARF, "window/btn_sweep_10"),
        [&] {
          keys_after_sweep = amount(goods::KEY_DUNGEON_DWARF);
          stones_after_sweep = std::stoll(stones());
          return keys_after_sweep != keys_before_sweep;
        },
    };

  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_EQ(start_lv, 3);  // the highest unlocked level
  EXPECT_EQ(held_lv, 1);
  EXPECT_TRUE(entered) << first.str();
  EXPECT_TRUE(left);
  EXPECT_EQ(keys_after_entry, kKeys - 1);  // the run's key
  EXPECT_EQ(best, "1040");
  EXPECT_EQ(keys_before_sweep, kKeys - 2);  // and the confirmed single sweep
  EXPECT_EQ(keys_after_sweep, keys_before_sweep - 10);
  EXPECT_EQ(stones_after_sweep, stones_before_sweep + 10 * 1040);

  // A run that unlocks every level of the flame, gate and vorun dungeons, killed once all four
  // files hold three levels or more (the dwarf's from the run above). A run never loses levels:
  // the login would take a server copy with more for the newer one.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_NO_FATAL_FAILURE(run_until_killed(
      [](engine::app&) {
        script* s = script::add();
        s->steps = {
            [] { return in_game(); },
            [] {
              for (int lv = 1; lv <= 9; ++lv) {
                dd::flame::dungeon_flame_info_mgr::instance().add_item(lv);
                dd::gate::dungeon_gate_info_mgr::instance().add_item(lv);
                dd::vorun::dungeon_vorun_info_mgr::instance().add_item(lv);
              }
              return true;
            },
            [] { return false; },  // plays on until killed
        };
      },
      [] { return all_on_disk(3); }));

  // The next start reads the four records back as the killed run left them.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream last;
  int read[4] = {-1, -1, -1, -1};
  std::string read_best;
  rc = tenthwave::run_game(options(), last, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read[0] = dwarf().count();
          read[1] = dd::flame::dungeon_flame_info_mgr::instance().count();
          read[2] = dd::gate::dungeon_gate_info_mgr::instance().count();
          read[3] = dd::vorun::dungeon_vorun_info_mgr::instance().count();
          read_best = dwarf().reward_best().ToString(false);
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << last.str();
  EXPECT_EQ(read[0], 3) << last.str();
  EXPECT_EQ(read[1], 3) << last.str();
  EXPECT_EQ(read[2], 3) << last.str();
  EXPECT_EQ(read[3], 9) << last.str();
  EXPECT_EQ(read_best, "1040");
}

}  // namespace
