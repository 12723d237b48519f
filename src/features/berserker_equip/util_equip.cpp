/*
 * Applies the equip rule for the player: check the form, write it to the store, then tell the
 * screens and the user. equip_set runs the whole path, while is_equip_enable only answers and
 * changes nothing. The fail message and the equip notice are shown only when the caller asks for a
 * notice.
 */
#include "src/features/berserker_equip/util_equip.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"

namespace ns_berserker_equip {

util_equip::equip_result util_equip::is_equip_enable(scene_index in_scene_index, int in_set_index, index in_index,
                                                     bool in_check_equipped) const {
  if (in_set_index < 0 || in_index == index::NONE) return equip_result::FAIL_NOT_EXIST;
  if (!ns_berserker::berserker_info_mgr_my::instance().get_item(in_index)) return equip_result::FAIL_NOT_EXIST;
  if (!ns_berserker::berserker_mgr::instance().get_data(in_index)) return equip_result::FAIL_NOT_EXIST;
  // Tested last, so a form the player lacks is reported as missing and not as equipped.
  if (in_check_equipped && berserker_equip_info_mgr_my::instance().is_equipped(in_scene_index, in_set_index, in_index)) {
    return equip_result::FAIL_ALREADY_EQUIPPED;
  }
  return equip_result::OK;
}

bool util_equip::equip_set(scene_index in_scene_index, int in_set_index, index in_index, bool in_need_notice,
                           bool in_need_dispatch) {
  berserker_equip_info_mgr& mine = berserker_equip_info_mgr_my::instance();
  const auto* sets = mine.get_equip_dungeon_info(in_scene_index);
  if (in_index == index::NONE || !sets) return false;
  // The number is settled once, for the check, the write and the event alike. With current set 2,
  // an input of -1 becomes 2; passed on as -1 it would fail the check with FAIL_NOT_EXIST.
  const int set = in_set_index < 0 ? sets->current_set_index : in_set_index;
  const equip_result checked = is_equip_enable(in_scene_index, set, in_index, true);
  // Both branches give false, since show_fail_msg returns false for every result.
  if (checked != equip_result::OK) return in_need_notice ? show_fail_msg(checked) : false;
  if (!mine.equip_set(in_scene_index, set, in_index)) return false;
  // The event follows the write because listeners read the form from the store, and it carries the
  // settled set number, which strips compare with their own.
  if (in_need_dispatch) berserker_equip_mgr::instance().dispatch_refresh(in_scene_index, set);
  if (in_need_notice) show_equip_notice(in_index);
  return true;
}

bool util_equip::show_equip_notice(index in_index) const {
  if (in_index == index::NONE) return false;
  std::string text = lang_mgr::instance().get_text("EQUIP_NOTICE");
  text = lang_mgr::fill_placeholder(text, 0, ns_berserker::berserker_mgr::instance().str_name(in_index));
  text = lang_mgr::fill_placeholder(text, 1, "");
  if (text.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(text);
}

bool util_equip::show_fail_msg(equip_result in_result) const {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  const lang_mgr& texts = lang_mgr::instance();
  switch (in_result) {
    case equip_result::FAIL_NOT_EXIST:
      notices.show_error_notice_using_str(texts.get_text("EQUIP_RESULT_NOT_EXIST"));
      break;
    case equip_result::FAIL_ALREADY_EQUIPPED:
      notices.show_error_notice_using_str(texts.get_text("EQUIP_RESULT_ALREADY_EQUIPPED"));
      break;
    // Results other than the two failures show nothing.
    default:
      break;
  }
  return false;
}

}  // namespace ns_berserker_equip
