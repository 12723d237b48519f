#include "src/features/pvp/pvp_basic_mgr.h"

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_pvp_basic {

pvp_basic_mgr& pvp_basic_mgr::instance() {
  static pvp_basic_mgr mgr;
  return mgr;
}

bool pvp_basic_mgr::is_play_enable(bool in_show_popup) const {
  (void)in_show_popup;
  if (!ns_stage::stage_mgr::instance().is_clear_already(NEED_LV, NEED_CHAPTER, ns_stage::stage_enum::MAX_STAGE)) {
    return false;
  }
  return ns_user::user_info_mgr::instance().has_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC, 1);
}

}  // namespace ns_pvp_basic
