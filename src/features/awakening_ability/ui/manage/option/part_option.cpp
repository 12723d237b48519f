/*
 * Shows static table data, so unlike the slot tab it subscribes to no store events and has nothing
 * to redraw after its first refresh. The detail button hands over to awakening_ability_mgr.
 */
#include "src/features/awakening_ability/ui/manage/option/part_option.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_awakening_ability::manage::option {

void part_option::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_option::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  if (is_first_refresh_) {
    // Cleared before building and whatever make_list returns, so the build is attempted once only.
    is_first_refresh_ = false;
    make_list();
  }
  did_refresh_ = true;
  return true;
}

bool part_option::make_list() { return list_ ? list_->make_items() : false; }

void part_option::onDetailClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  awakening_ability_mgr::instance().show_detail();
}

}  // namespace ns_awakening_ability::manage::option
