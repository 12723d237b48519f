#include "src/model/battle/unit/soldier/util_grow.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/soldier/util_awakening.h"
#include "src/model/battle/unit/soldier/util_levelup.h"
#include "src/services/game/lang_mgr.h"

namespace ns_unit::soldier {

bool util_grow::do_grow_all() {
  soldier_info_mgr& roster = soldier_info_mgr_my::instance();
  if (roster.count() < 1) return set_fail(result::FAIL_UNKNOWN);
  for (soldier_enum::index key : roster.index_list()) {
    const soldier_info_mgr::info_ptr info = roster.get_item(key);
    if (!info) continue;
    // A level-up first at every step: the soldier climbs to the next tenth level, awakens there
    // and goes on while its cards last.
    for (int step = 0; step < MAX_STEP; ++step) {
      if (!util_levelup::do_levelup(info.get(), false, false) &&
          !util_awakening::do_awakening(info.get(), false, false)) {
        break;
      }
    }
  }
  roster.save(false);
  soldier_mgr::instance().dispatch_refresh(soldier_enum::index::NONE, false);
  ns_sound::sound_helper::instance().play_effect_levelup();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("GROW_ALL_COMPLETE"));
  return true;
}

bool util_grow::set_fail(result in_result) {
  show_fail_msg(in_result);
  return false;
}

bool util_grow::show_fail_msg(result) { return ns_notice::notice_mgr::instance().show_error_notice(""); }

}  // namespace ns_unit::soldier
