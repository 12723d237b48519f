/*
 * Translates a dungeon index into its fixed run data and into the manager calls that charge the
 * key, count the play, settle the run and show its result. The functions keep no state of their
 * own; levels, kills and rewards are read from the dungeon's info store at the time of the call.
 * Charging and counting are separate calls, so a caller must count only after spend_key has
 * answered true. For an index outside the four dungeons def gives an empty row and the switches
 * answer false, while key and enter_auto hand the index on to dungeon_mgr.
 */
#include "src/features/dungeon/scene/dungeon_run.h"

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_scene_dungeon::dungeon_run {

namespace {

using dungeon = ns_dungeon::dungeon_enum::index;
using popup = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;

// A static row, so def can return a reference even for an invalid index; its time is 0 and its
// scene, dungeon and popups are NONE.
const dungeon_run_def NONE_DEF{};
// The rows must stand in the numeric order of the dungeon enum, because def uses the value as the
// position: value 1 reads the second row. A dungeon added before END needs a row here too, or def
// would read past the end of the table.
const dungeon_run_def DEFS[] = {
    {scene::DUNGEON_DWARF, dungeon::DWARF, 60.0f, popup::DUNGEON_OVERVIEW_DWARF, popup::DUNGEON_RESULT_DWARF},
    {scene::DUNGEON_GATE, dungeon::GATE, 60.0f, popup::DUNGEON_OVERVIEW_GATE, popup::DUNGEON_RESULT_GATE},
    {scene::DUNGEON_FLAME, dungeon::FLAME, 60.0f, popup::DUNGEON_OVERVIEW_FLAME, popup::DUNGEON_RESULT_FLAME},
    {scene::DUNGEON_VORUN, dungeon::VORUN, 40.0f, popup::DUNGEON_OVERVIEW_VORUN, popup::DUNGEON_RESULT_VORUN},
};

// Both bounds are strict, which keeps the markers NONE and END out of the table lookup.
bool is_dungeon(dungeon in_dungeon) { return in_dungeon > dungeon::NONE && in_dungeon < dungeon::END; }

}  // namespace

const dungeon_run_def& def(dungeon in_dungeon) {
  return is_dungeon(in_dungeon) ? DEFS[static_cast<int>(in_dungeon)] : NONE_DEF;
}

ns_goods::goods_enum::goods_type key(dungeon in_dungeon) {
  return ns_dungeon::dungeon_mgr::instance().get_key_index(in_dungeon);
}

bool spend_key(dungeon in_dungeon) {
  const ns_goods::goods_enum::goods_type k = key(in_dungeon);
  // A dungeon without a key kind is refused before the wallet is touched.
  if (k == ns_goods::goods_enum::goods_type::NONE) return false;
  return ns_user::user_info_mgr::instance().sub_goods(k, std::int64_t{1}, true, true, "dungeon_enter");
}

bool count_play(dungeon in_dungeon) {
  using daily = ns_mission::daily::mission_daily_enum::index;
  ns_mission::daily::mission_daily_info_mgr& dailies = ns_mission::daily::mission_daily_info_mgr::instance();
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  // Shared by the four cases, so a play of whichever dungeon moves the common mission by exactly
  // 1.
  const auto play_dungeon = [] {
    ns_mission::mission::mission_info_mgr::instance().update_value(ns_mission::mission::mission_enum::index::PLAY_DUNGEON,
                                                                   1);
  };
  switch (in_dungeon) {
    case dungeon::DWARF:
      dailies.add_value(daily::DUNGEON_DWARF, 1);
      play_dungeon();
      // The record is read, raised by one and written back, so 4 plays become 5. A second call for
      // the same run would count it twice.
      records.set_play_dungeon_dwarf(records.play_dungeon_dwarf() + 1);
      return true;
    case dungeon::FLAME:
      dailies.add_value(daily::DUNGEON_FLAME, 1);
      play_dungeon();
      records.set_play_dungeon_flame(records.play_dungeon_flame() + 1);
      return true;
    // The gate has neither a daily mission nor a play record here; only the common mission moves.
    case dungeon::GATE:
      play_dungeon();
      return true;
    case dungeon::VORUN:
      play_dungeon();
      records.set_play_dungeon_vorun(records.play_dungeon_vorun() + 1);
      return true;
    default: return false;
  }
}

// False can mean an index outside the four or the answer of the dungeon's own rules; the caller
// cannot tell them apart.
bool do_result(dungeon in_dungeon) {
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  switch (in_dungeon) {
    case dungeon::DWARF: return mgr.do_result_dwarf();
    case dungeon::FLAME: return mgr.do_result_flame();
    case dungeon::GATE: return mgr.do_result_gate();
    case dungeon::VORUN: return mgr.do_result_vorun();
    default: return false;
  }
}

bool show_result(dungeon in_dungeon) {
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  // The stores hold the reward through a pointer that may be empty. This copies the value out, or
  // gives a default-built number, so the popup call never dereferences null.
  const auto reward = [](const std::shared_ptr<lib_infinity_number::infinity_number>& in_value) {
    return in_value ? *in_value : lib_infinity_number::infinity_number();
  };
  switch (in_dungeon) {
    // The dwarf popup is the one that takes normal and boss kills apart; flame and gate pass a
    // single total.
    case dungeon::DWARF: {
      const auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
      return mgr.show_result_dwarf(store.select_lv(), store.normal_kill_count(), store.boss_kill_count(),
                                   reward(store.reward_current()), store.is_clear_game());
    }
    case dungeon::FLAME: {
      const auto& store = ns_dungeon::flame::dungeon_flame_info_mgr::instance();
      return mgr.show_result_flame(store.select_lv(), store.total_kill_count(), reward(store.reward_current()),
                                   store.is_clear_game());
    }
    case dungeon::GATE: {
      const auto& store = ns_dungeon::gate::dungeon_gate_info_mgr::instance();
      return mgr.show_result_gate(store.select_lv(), store.total_kill_count(), reward(store.reward_current()),
                                  store.is_clear_game());
    }
    // The vorun result carries no kill count and no reward, only the level and whether the run was
    // cleared.
    case dungeon::VORUN: {
      const auto& store = ns_dungeon::vorun::dungeon_vorun_info_mgr::instance();
      return mgr.show_result_vorun(store.select_lv(), store.is_clear_game());
    }
    default: return false;
  }
}

bool enter_auto(dungeon in_dungeon) { return ns_dungeon::dungeon_mgr::instance().enter_auto(in_dungeon); }

}  // namespace ns_scene_dungeon::dungeon_run
