#include "src/features/newbie_buff/newbie_buff_mgr.h"

#include "src/model/battle/stage/stage_info_mgr.h"

namespace ns_newbie_buff {

newbie_buff_mgr& newbie_buff_mgr::instance() {
  static newbie_buff_mgr mgr;
  return mgr;
}

int newbie_buff_mgr::get_stage_pass(int in_lv, int in_chapter, int in_stage) const {
  if (in_lv != 1 || in_chapter < 1 || in_stage < 1) return -1;
  switch (in_chapter) {
    case 1:
      return in_stage >= 11 ? 4 : -1;
    case 2:
    case 3:
      return 3;
    case 4:
    case 5:
      return 2;
    default:
      return -1;
  }
}

int newbie_buff_mgr::get_stage_pass() const {
  const auto lv1 = ns_stage::stage_info_mgr::instance().get_item(1);
  return lv1 ? get_stage_pass(1, lv1->chapter, lv1->stage) : -1;
}

}  // namespace ns_newbie_buff
