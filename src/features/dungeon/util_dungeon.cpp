/*
 * Carries a dungeon run through entry, settlement and sweep, with the flow written once in the
 * base classes and the per-dungeon answers supplied by small overrides. do_enter stores the chosen
 * level, and do_result later reads it back to unlock the next level and pay. A sweep goes from
 * sweep_confirm through onSweep to do_sweep, which works from the stored best reward and not from
 * a level. Most overrides forward to the dungeon's info manager, so two calls in a row see each
 * other's changes through that shared store.
 */
#include "src/features/dungeon/util_dungeon.h"

#include <any>
#include <vector>

#include "src/framework/core/util_infinity_number.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/pick_key_enum.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_dungeon {

namespace {

using popup = ns_popup::popup_enum::index;
using error = dungeon_enum::error;
using reward_type = ns_reward::reward_enum::type;

// Passed to the wallet with the key withdrawal; the refund has its own reason, so the two
// movements can be told apart.
const char* const REASON_SWEEP = "dungeon_sweep";
// Keys a sweep took and could not pay for go back under this reason.
const char* const REASON_SWEEP_REFUND = "dungeon_sweep_refund";

// The save manager is reached through a pointer that may be null; the request is then dropped
// without a notice, and callers get no result to check.
void save_auto(bool in_need_log) {
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(in_need_log);
}

// For errors whose notice needs no extra text. check_requirement calls the manager directly
// because it has a stage name to pass along.
void show_error(error in_error) { dungeon_mgr::instance().show_error_notice(in_error, std::string()); }

}  // namespace

// ---- Entry.

bool util_dungeon_abstract::check_requirement(bool in_is_show_error) const {
  // The same level and chapter pair feeds both the check and the notice, so the stage named to the
  // player is the one that was tested.
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  const int need_lv = mgr.get_need_lv(def_.dungeon);
  const int need_chapter = mgr.get_need_chapter(def_.dungeon);
  if (mgr.is_stage_arrived(need_lv, need_chapter)) return true;
  if (in_is_show_error) {
    mgr.show_error_notice(error::STAGE_NOT_CLEAR, ns_stage::stage_mgr::instance().str_lv_chapter(need_lv, need_chapter));
  }
  return false;
}

bool util_dungeon_abstract::do_enter(int in_lv, bool in_is_show_error) const {
  if (ns_stage::stage_mgr::instance().check_boss_battle_ing()) return false;
  // Returns false whether or not it shows anything, so a check can notify and leave in one
  // statement. Checks that bring their own notice or popup do not go through it.
  const auto refuse = [in_is_show_error](error in_error) {
    if (in_is_show_error) show_error(in_error);
    return false;
  };
  if (in_lv < 1) return refuse(error::LV_NOT_SELECT);
  const ns_scene::scene_enum::index scene = converter_scene_dungeon_mgr::instance().get_scene_index(def_.dungeon);
  if (scene == ns_scene::scene_enum::index::NONE || !has_row(in_lv)) return refuse(error::STRANGE);
  // Tested before the unlock state, so a player who fails both is told about the entry requirement
  // and not about the locked level.
  if (!check_requirement(in_is_show_error)) return false;
  if (!is_unlocked(in_lv)) return refuse(error::LV_NOT_ENABLE);
  // The last check, so the shortage popup appears only for a level that could otherwise be
  // entered. It tests for one key and takes nothing.
  if (!ns_user::user_info_mgr::instance().has_goods(def_.key, 1)) {
    if (in_is_show_error) {
      ns_goods::goods_mgr::instance().show_shortage_popup(reward_type::GOODS, static_cast<int>(def_.key), 1, nullptr);
    }
    return false;
  }
  // Has to be stored before the scene switches, because do_result takes the level from the store
  // and gives up when it is below 1.
  set_select_lv(in_lv);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // Popups go only after every check has passed; a refused entry leaves the selection popup open
  // for another choice.
  popups.hide(popup::DUNGEON_SELECT, true);
  popups.hide(def_.overview, true);
  popups.hide(def_.result, true);
  game_event_mgr& events = game_event_mgr::instance();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A change to the scene already shown is avoided here: the run is restarted in place. If
  // dispatch_restart returns false, a change to the GAME scene is dispatched instead, and the call
  // still returns true. With no scene manager the normal scene change below is used.
  if (scenes && scenes->current_scene_index() == scene) {
    // A new run from the dungeon's own result popup, or the automatic re-entry.
    if (!dungeon_mgr::instance().dispatch_restart()) events.dispatch_scene_change(ns_scene::scene_enum::index::GAME);
    return true;
  }
  if (!events.dispatch_scene_change(scene)) {
    show_error(error::STRANGE);
    return false;
  }
  return true;
}

// Replaying an old level is harmless: clearing level 2 asks for level 3 again, add_item reports
// false when it is already unlocked, and the result is dropped.
void util_dungeon_abstract::unlock_after_clear(int in_lv) const {
  if (is_clear_game() && in_lv + 1 > 0) add_item(in_lv + 1);
}

// ---- Result and sweep of the dungeons that keep a best run.

bool util_best_dungeon::do_result() const {
  // The level only decides what is unlocked; the amount paid comes from reward_current. The result
  // of take_reward is ignored, so the unlock and the save request stand even when nothing was
  // paid.
  const int lv = select_lv();
  if (lv < 1) return false;
  unlock_after_clear(lv);
  take_reward();
  save_auto(true);
  return true;
}

// The order is compute, grant, then compare. A reward that was not granted returns early and can't
// become the best, so sweeps never pay out an amount the player failed to receive.
bool util_best_dungeon::take_reward() const {
  const std::shared_ptr<number> reward = reward_current();
  if (!reward) return false;
  if (!ns_reward::reward_mgr::instance().take(reward_type::GOODS, def_.reward, -1, reward.get(), std::any(), false,
                                              true)) {
    return false;
  }
  // The best is replaced only when the new reward compares as BIG against it; an equal run leaves
  // the store untouched.
  const number best = reward_best();
  if (lib_infinity_number::util_infinity_number::instance().compare(reward.get(), &best) ==
      lib_infinity_number::infinity_number_enum::BIG) {
    set_reward_best(*reward);
  }
  return true;
}

std::shared_ptr<util_best_dungeon::number> util_best_dungeon::get_reward_best(int in_count) const {
  if (in_count < 1) return nullptr;
  // Multiplies a copy, so the stored best keeps its single-run value. With a best of 500, a count
  // of 10 gives 5000 here and the store still holds 500. A zero best stays zero, which callers
  // catch with is_empty.
  auto reward = std::make_shared<number>(reward_best());
  reward->multiply(decimal(in_count), true);
  return reward;
}

// Only asks; no key is checked or taken until OK. The amount in the text is computed now, while
// do_sweep computes it again, so the payment follows the best at the time of the OK.
bool util_best_dungeon::sweep_confirm(int in_count) const {
  if (in_count <= 0) return false;
  const std::shared_ptr<number> reward = get_reward_best(in_count);
  if (!reward || reward->is_empty()) {
    show_error(error::REWARD_BEST_EMPTY);
    return false;
  }
  const lang_mgr& lang = lang_mgr::instance();
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  const std::string desc = lang_mgr::fill_placeholders(
      lang.get_text("DUNGEON_SWEEP_CONFIRM"),
      {mgr.str_name(def_.dungeon),
       ns_reward::reward_mgr::instance().str_reward(reward_type::GOODS, def_.reward, reward.get())});
  common_confirm_params params;
  params.title = lang.get_text("SWEEP");
  params.desc = desc;
  // Captures this as a plain pointer, so the rule object must outlive the confirmation popup.
  params.on_ok = [this](const logic::enums::obj_list& in_params) { onSweep(in_params); };
  // The count travels to onSweep as element 0 and must be stored as an int, the exact type read
  // back there.
  params.ok_obj = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_count});
  params.confirm_text = lang.get_text("SWEEP");
  params.is_hide_using_back_btn = true;
  return mgr.show_common_confirm_popup(std::move(params));
}

void util_best_dungeon::onSweep(const logic::enums::obj_list& in_params) const {
  if (!in_params || in_params->empty()) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. A count stored
  // as a long, for example, would end in the STRANGE notice.
  const int* count = std::any_cast<int>(&in_params->front());
  if (!count || *count < 1) {
    show_error(error::STRANGE);
    return;
  }
  do_sweep(*count);
}

// Also guards itself against a count below 1, since it can be called without the confirmation. The
// reward is worked out before any key is taken, so a missing best costs nothing.
bool util_best_dungeon::do_sweep(int in_count) const {
  if (in_count < 1) {
    show_error(error::STRANGE);
    return false;
  }
  const std::shared_ptr<number> reward = get_reward_best(in_count);
  if (!reward || reward->is_empty()) {
    show_error(error::REWARD_BEST_EMPTY);
    return false;
  }
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  // Keys are taken before the grant, and a failed withdrawal ends the sweep with nothing paid.
  // This function shows no notice of its own in that case.
  if (!wallet.sub_goods(def_.key, in_count, true, true, REASON_SWEEP)) return false;
  if (!ns_reward::reward_mgr::instance().take(reward_type::GOODS, def_.reward, -1, reward.get(), std::any(), false,
                                              true)) {
    // Nothing was paid for the keys: they go back.
    wallet.add_goods(def_.key, in_count, true, REASON_SWEEP_REFUND);
    show_error(error::STRANGE);
    return false;
  }
  // Reached only once keys and reward have both gone through, so refused sweeps are not counted.
  add_sweep_record(in_count);
  // The pointer belongs to the local shared_ptr and is valid only until this function returns.
  show_sweep(reward.get());
  // Requested after the record is updated, so the save can include the keys, the reward and the
  // new count. Unlike do_result, it passes false for the log flag.
  save_auto(false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SWEEP_SUCC_NOTI"));
  return true;
}

// ---- Dwarf.

util_dwarf::util_dwarf()
    : util_best_dungeon({dungeon_enum::index::DWARF, dungeon_enum::KEY_INDEX_DWARF,
                         static_cast<int>(dungeon_enum::REWARD_INDEX_DWARF), popup::DUNGEON_OVERVIEW_DWARF,
                         popup::DUNGEON_RESULT_DWARF}) {}

bool util_dwarf::has_row(int in_lv) const { return dungeon_mgr::instance().get_dwarf_data(in_lv) != nullptr; }

// Replaces the stage check of the base class with a quest check, so the dwarf dungeon's stage
// level and chapter are not consulted on entry.
bool util_dwarf::check_requirement(bool in_is_show_error) const {
  const auto quest = static_cast<ns_quest::quest_enum::index>(dungeon_enum::QUEST_INDEX_DWARF);
  if (ns_quest::quest_info_mgr::instance().did_complete(quest)) return true;
  if (in_is_show_error) {
    // Without a row there is no quest name to fill in, so entry is still refused but no notice
    // appears.
    if (const auto row = ns_quest::local_data::instance().get_data_using_index(dungeon_enum::QUEST_INDEX_DWARF)) {
      ns_notice::notice_mgr::instance().show_error_notice_using_str(
          lang_mgr::fill_placeholder(lang_mgr::instance().get_text("DUNGEON_ERROR_QUEST"), 0, row->name()));
    }
  }
  return false;
}

int util_dwarf::select_lv() const { return dwarf::dungeon_dwarf_info_mgr::instance().select_lv(); }
void util_dwarf::set_select_lv(int in_lv) const { dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(in_lv); }
// A level counts as unlocked when the store has an item for it; there is no separate flag.
bool util_dwarf::is_unlocked(int in_lv) const {
  return dwarf::dungeon_dwarf_info_mgr::instance().data().items.get_item(in_lv) != nullptr;
}
bool util_dwarf::add_item(int in_lv) const { return dwarf::dungeon_dwarf_info_mgr::instance().add_item(in_lv); }
bool util_dwarf::is_clear_game() const { return dwarf::dungeon_dwarf_info_mgr::instance().is_clear_game(); }
std::shared_ptr<util_dwarf::number> util_dwarf::reward_current() const {
  return dwarf::dungeon_dwarf_info_mgr::instance().reward_current();
}
util_dwarf::number util_dwarf::reward_best() const { return dwarf::dungeon_dwarf_info_mgr::instance().reward_best(); }
void util_dwarf::set_reward_best(const number& in_value) const {
  dwarf::dungeon_dwarf_info_mgr::instance().set_reward_best(&in_value);
}
void util_dwarf::add_sweep_record(std::int64_t in_count) const {
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  // The setter takes a total, so the count is added to the value just read: 40 sweeps on record
  // and a count of 10 store 50.
  records.set_sweep_dungeon_dwarf(records.sweep_dungeon_dwarf() + in_count);
}
bool util_dwarf::show_sweep(const number* in_reward) const { return dungeon_mgr::instance().show_sweep_dwarf(in_reward); }

// ---- Flame.

util_flame::util_flame()
    : util_best_dungeon({dungeon_enum::index::FLAME, dungeon_enum::KEY_INDEX_FLAME,
                         static_cast<int>(dungeon_enum::REWARD_INDEX_FLAME), popup::DUNGEON_OVERVIEW_FLAME,
                         popup::DUNGEON_RESULT_FLAME}) {}

// Any existing row will do. This class does not override check_requirement, so entry depends on
// the main-stage point from the base class.
bool util_flame::has_row(int in_lv) const { return dungeon_mgr::instance().get_flame_data(in_lv) != nullptr; }
int util_flame::select_lv() const { return flame::dungeon_flame_info_mgr::instance().select_lv(); }
void util_flame::set_select_lv(int in_lv) const { flame::dungeon_flame_info_mgr::instance().set_select_lv(in_lv); }
bool util_flame::is_unlocked(int in_lv) const {
  return flame::dungeon_flame_info_mgr::instance().data().items.get_item(in_lv) != nullptr;
}
bool util_flame::add_item(int in_lv) const { return flame::dungeon_flame_info_mgr::instance().add_item(in_lv); }
bool util_flame::is_clear_game() const { return flame::dungeon_flame_info_mgr::instance().is_clear_game(); }
std::shared_ptr<util_flame::number> util_flame::reward_current() const {
  return flame::dungeon_flame_info_mgr::instance().reward_current();
}
util_flame::number util_flame::reward_best() const { return flame::dungeon_flame_info_mgr::instance().reward_best(); }
void util_flame::set_reward_best(const number& in_value) const {
  flame::dungeon_flame_info_mgr::instance().set_reward_best(&in_value);
}
void util_flame::add_sweep_record(std::int64_t in_count) const {
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  records.set_sweep_dungeon_flame(records.sweep_dungeon_flame() + in_count);
}
bool util_flame::show_sweep(const number* in_reward) const { return dungeon_mgr::instance().show_sweep_flame(in_reward); }

// ---- Gate.

util_gate::util_gate()
    : util_best_dungeon({dungeon_enum::index::GATE, dungeon_enum::KEY_INDEX_GATE, dungeon_enum::REWARD_INDEX_GATE,
                         popup::DUNGEON_OVERVIEW_GATE, popup::DUNGEON_RESULT_GATE}) {}

// Entry follows the same base-class stage check as the flame dungeon.
bool util_gate::has_row(int in_lv) const { return dungeon_mgr::instance().get_gate_data(in_lv) != nullptr; }
int util_gate::select_lv() const { return gate::dungeon_gate_info_mgr::instance().select_lv(); }
void util_gate::set_select_lv(int in_lv) const { gate::dungeon_gate_info_mgr::instance().set_select_lv(in_lv); }
bool util_gate::is_unlocked(int in_lv) const {
  return gate::dungeon_gate_info_mgr::instance().data().items.get_item(in_lv) != nullptr;
}
bool util_gate::add_item(int in_lv) const { return gate::dungeon_gate_info_mgr::instance().add_item(in_lv); }
bool util_gate::is_clear_game() const { return gate::dungeon_gate_info_mgr::instance().is_clear_game(); }
std::shared_ptr<util_gate::number> util_gate::reward_current() const {
  return gate::dungeon_gate_info_mgr::instance().reward_current();
}
util_gate::number util_gate::reward_best() const { return gate::dungeon_gate_info_mgr::instance().reward_best(); }
void util_gate::set_reward_best(const number& in_value) const {
  gate::dungeon_gate_info_mgr::instance().set_reward_best(&in_value);
}
bool util_gate::show_sweep(const number* in_reward) const { return dungeon_mgr::instance().show_sweep_gate(in_reward); }

// ---- Vorun.

util_vorun::util_vorun()
    : util_dungeon_abstract({dungeon_enum::index::VORUN, dungeon_enum::KEY_INDEX_VORUN, -1,
                             popup::DUNGEON_OVERVIEW_VORUN, popup::DUNGEON_RESULT_VORUN}) {}

// A row alone is not enough here, unlike in the other three dungeons. do_enter and get_reward_data
// both rely on this, so a row with monster level 0 can be neither entered nor paid.
bool util_vorun::has_row(int in_lv) const {
  const auto row = dungeon_mgr::instance().get_vorun_data(in_lv);
  return row && row->monster_lv() >= 1;
}

bool util_vorun::do_result() const {
  const int lv = select_lv();
  if (lv < 1) return false;
  // A failed run skips both the unlock and the payment but still reaches the save. The payment is
  // for lv, the level just finished, not for the one being unlocked.
  if (is_clear_game()) {
    add_item(lv + 1);
    // Null when the finished level has no playable row; the unlock above then stands without a
    // payment.
    if (const std::shared_ptr<ns_reward::reward_data> reward = get_reward_data(lv)) {
      ns_reward::reward_mgr::instance().take_using_data(reward.get(), false, true);
    }
  }
  save_auto(true);
  return true;
}

std::shared_ptr<ns_reward::reward_data> util_vorun::get_reward_data(int in_lv) const {
  if (in_lv < 1 || !has_row(in_lv)) return nullptr;
  using key = ns_pick_key::pick_key_enum::index;
  struct pay {
    key index;
    int amount;
  };
  // By lv mod 4.
  static constexpr pay PAYS[] = {{key::TROPHY, 2}, {key::SOLDIER, 5}, {key::EQUIPMENT_WEAPON, 5}, {key::EQUIPMENT_ACC, 5}};
  // The check for levels below 1 keeps the index within 0 to 3. Level 7 gives 7 % 4 = 3, five
  // EQUIPMENT_ACC keys; level 8 gives 0, two TROPHY keys. The order of PAYS is therefore part of
  // the rule.
  const pay& p = PAYS[in_lv % 4];
  return std::make_shared<ns_reward::reward_data>(reward_type::PICK_KEY, static_cast<int>(p.index), p.amount);
}

// Does not ask has_row, so a level from 1 up gets its monster from the chapter alone, even when it
// has no playable row.
ns_unit::monster::monster_enum::index util_vorun::get_monster_index(int in_lv) const {
  if (in_lv < 1) return ns_unit::monster::monster_enum::index::NONE;
  return ns_stage::stage_mgr::instance().get_vorun_index(ns_stage::stage_mgr::get_chapter_index(in_lv));
}

int util_vorun::select_lv() const { return vorun::dungeon_vorun_info_mgr::instance().select_lv(); }
void util_vorun::set_select_lv(int in_lv) const { vorun::dungeon_vorun_info_mgr::instance().set_select_lv(in_lv); }
bool util_vorun::is_unlocked(int in_lv) const {
  return vorun::dungeon_vorun_info_mgr::instance().data().items.get_item(in_lv) != nullptr;
}
bool util_vorun::add_item(int in_lv) const { return vorun::dungeon_vorun_info_mgr::instance().add_item(in_lv); }
bool util_vorun::is_clear_game() const { return vorun::dungeon_vorun_info_mgr::instance().is_clear_game(); }

}  // namespace ns_dungeon
