/*
 * Changes one slot of the player's sets and reports the change. equip_set resolves the set, runs
 * is_equip_enable when a skill is being put in, writes to the store, and only then counts the
 * quest, dispatches the refresh and shows a notice. Any refusal returns before these side effects,
 * apart from the optional failure notice. The class has no state of its own: sets and owned skills
 * are read from their managers on each call.
 */
#include "src/features/skill_equip/util_equip.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_skill_equip {

bool util_equip::equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index,
                           bool in_need_notice, bool in_need_dispatch) {
  skill_equip_info_mgr& mine = skill_equip_info_mgr_my::instance();
  const auto* sets = mine.get_equip_dungeon_info(in_scene_index);
  if (in_slot < 0 || !sets) return false;
  // Resolved once at the start, because is_equip_enable rejects negative sets and the refresh has
  // to name the set that really changed.
  const int set = in_set_index < 0 ? sets->current_set_index : in_set_index;
  const bool is_equip = in_index != index::NONE;
  index shown = in_index;
  if (!is_equip) {
    // Read before the slot is cleared, since afterwards the store no longer tells which skill the
    // notice should name. If the slot was already empty this is NONE, and show_equip_notice shows
    // nothing.
    shown = mine.get_skill_hero_index(in_scene_index, set, in_slot);
    if (!mine.equip_set(in_scene_index, set, in_slot, index::NONE)) return false;
  } else {
    // The duplicate check covers the whole set, so a skill in slot 0 is refused for slot 2 of the
    // same set.
    const equip_result checked = is_equip_enable(in_scene_index, set, in_index, true);
    if (checked != equip_result::OK) {
      if (in_need_notice) show_equip_fail_notice(checked);
      return false;
    }
    if (!mine.equip_set(in_scene_index, set, in_slot, in_index)) return false;
    // Counted only after the store has accepted the skill; emptying a slot adds nothing.
    ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::SKILL_EQUIP, 1);
  }
  if (in_need_dispatch) skill_equip_mgr::instance().dispatch_refresh(in_scene_index, set, in_slot);
  if (in_need_notice) show_equip_notice(shown, is_equip);
  return true;
}

util_equip::equip_result util_equip::is_equip_enable(scene_index in_scene_index, int in_set_index, index in_index,
                                                     bool in_is_check_already_equipped) const {
  if (in_set_index < 0) return equip_result::FAIL_NOT_EXIST;
  const ns_skill::skill_enum::index skill = ns_skill_hero::skill_hero_mgr::instance().get_skill_index(in_index);
  if (skill == ns_skill::skill_enum::index::NONE) return equip_result::FAIL_NOT_EXIST;
  // Having a table row is not enough: the player's own store must hold the skill as well.
  const auto info = ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(in_index);
  if (!info) return equip_result::FAIL_NOT_EXIST;
  if (!ns_skill::skill_mgr::instance().get_data(info->skill_index())) return equip_result::FAIL_NOT_EXIST;
  // Comes last, so a skill that is unknown or not owned reports FAIL_NOT_EXIST even when the set
  // still holds it.
  if (in_is_check_already_equipped &&
      skill_equip_info_mgr_my::instance().is_equipped(in_scene_index, in_set_index, in_index)) {
    return equip_result::FAIL_ALREADY_EQUIPPED;
  }
  return equip_result::OK;
}

bool util_equip::show_equip_fail_notice(equip_result in_result) const {
  // Stays null for OK and for any result without a text, which ends the call with nothing shown.
  const char* key = nullptr;
  if (in_result == equip_result::FAIL_ALREADY_EQUIPPED) key = "SKILL_EQUIP_RESULT_ALREADY_EQUIPPED";
  if (in_result == equip_result::FAIL_NOT_EXIST) key = "SKILL_EQUIP_RESULT_NOT_EXIST";
  if (!key) return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text(key));
}

bool util_equip::show_equip_notice(index in_index, bool in_is_equip) const {
  if (in_index == index::NONE) return false;
  const auto info = ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(in_index);
  if (!info) return false;
  std::string text = lang_mgr::instance().get_text(in_is_equip ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE");
  if (text.empty()) return false;
  text = lang_mgr::fill_placeholder(std::move(text), 0, info->name());
  text = lang_mgr::fill_placeholder(std::move(text), 1, "");
  return ns_notice::notice_mgr::instance().show_notice(text);
}

}  // namespace ns_skill_equip
