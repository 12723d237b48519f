#include "src/features/quest/quest_mgr.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_quest {

quest_mgr& quest_mgr::instance() {
  static quest_mgr mgr;
  return mgr;
}

quest_enum::index quest_mgr::get_stage_clear_quest_index(int, int, int) const { return quest_enum::index::NONE; }

bool quest_mgr::check_complete_to_contents_open(bool in_need_notice) const {
  if (quest_info_mgr::instance().current_index() > static_cast<int>(CONTENTS_OPEN_QUEST)) return true;
  if (in_need_notice) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::fill_placeholder(
        lang_mgr::instance().get_text("COUPON_ERROR_QUEST"), 0, str_quest_name(CONTENTS_OPEN_QUEST)));
  }
  return false;
}

std::string quest_mgr::str_quest_name(quest_enum::index in_index) const {
  return lang_mgr::instance().get_text("QUEST_NAME_" + std::to_string(static_cast<int>(in_index)));
}

}  // namespace ns_quest
