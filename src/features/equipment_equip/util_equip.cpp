/*
 * Carries one equip or unequip request from the argument checks through to the notice. equip_set
 * settles which set is meant, lets is_equip_enable judge an item that is to be put on, has the
 * store write the slot, and only then dispatches the refresh and shows the notice. A refusal ends
 * the call before the dispatch, so listeners hear only of writes the store accepted. Nothing is
 * remembered between calls; the store and the owned equipment are read afresh.
 */
#include "src/features/equipment_equip/util_equip.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment_equip {

bool util_equip::equip_set(scene_index in_scene_index, int in_set_index, type in_type, int in_equipment_index,
                           bool in_need_notice, bool in_need_dispatch) const {
  equipment_equip_info_mgr& store = equipment_equip_info_mgr_my::instance();
  const auto* sets = in_scene_index == scene_index::NONE ? nullptr : store.get_equip_dungeon_info(in_scene_index);
  if (in_type == type::NONE || !sets) return false;
  // Has to come before the check, which refuses a negative set. With -1 passed and current set 2,
  // the check, the write and the event all work on set 2.
  if (in_set_index < 0) in_set_index = sets->current_set_index;
  const bool is_equip = in_equipment_index >= 0;
  int shown = in_equipment_index;
  if (!is_equip) {
    // The worn item is looked up before the write empties the slot, because the notice afterwards
    // still needs its name.
    shown = store.get_equipment_index(in_scene_index, in_set_index, in_type);
  } else if (const result r = is_equip_enable(in_scene_index, in_set_index, in_equipment_index, true);
             r != result::OK) {
    if (in_need_notice) show_equip_fail_notice(r);
    return false;
  }
  // Any negative index reaches the store as -1, so -7 and -1 empty the slot alike.
  if (!store.equip_set(in_scene_index, in_set_index, in_type, is_equip ? in_equipment_index : -1)) return false;
  if (in_need_dispatch) equipment_equip_mgr::instance().dispatch_refresh(in_scene_index, in_set_index, in_type);
  // The notice's own result is ignored: the write has been made, so the call succeeds even when
  // there is no text or item to show.
  if (in_need_notice) show_equip_notice(shown, is_equip);
  return true;
}

util_equip::result util_equip::is_equip_enable(scene_index in_scene_index, int in_set_index, int in_equipment_index,
                                               bool in_is_check_already_equipped) const {
  if (in_set_index < 0) return result::FAIL_NOT_EXIST;
  // Ownership is tested even when the caller skips the already-equipped check.
  if (!ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index)) return result::FAIL_NOT_EXIST;
  if (!in_is_check_already_equipped) return result::OK;
  const equipment_equip_info* set = equipment_equip_info_mgr_my::instance().get_equip_info(in_scene_index, in_set_index);
  // A set that does not exist passes here; the store then refuses the write.
  return set && set->is_equipped(in_equipment_index) ? result::FAIL_ALREADY_EQUIPPED : result::OK;
}

bool util_equip::show_equip_fail_notice(result in_result) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::FAIL_ALREADY_EQUIPPED: return notice.show_error_notice("EQUIP_RESULT_ALREADY_EQUIPPED");
    case result::FAIL_NOT_EXIST: return notice.show_error_notice("EQUIP_RESULT_NOT_EXIST");
    default: return false;
  }
}

bool util_equip::show_equip_notice(int in_equipment_index, bool in_is_equip) const {
  if (in_equipment_index < 0) return false;
  const auto owned = ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index);
  if (!owned) return false;
  std::string text = lang_mgr::instance().get_text(in_is_equip ? "EQUIP_NOTICE" : "UNEQUIP_NOTICE");
  if (text.empty()) return false;
  // The inner call puts the name into placeholder 0; the outer one blanks placeholder 1, so no raw
  // marker is left in the notice.
  text = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder(std::move(text), 0, owned->name()), 1, "");
  return ns_notice::notice_mgr::instance().show_notice(text);
}

}  // namespace ns_equipment_equip
