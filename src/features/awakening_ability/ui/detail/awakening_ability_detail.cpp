/*
 * Fills the popup whenever it is shown: set_info writes the grade chances, then has the list build
 * its rows. Both steps tolerate a widget that is not set, and init checks only the list.
 */
#include "src/features/awakening_ability/ui/detail/awakening_ability_detail.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_awakening_ability::detail {

void awakening_ability_detail::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool awakening_ability_detail::set_info(const obj_list& in_obj_list) {
  (void)in_obj_list;
  set_prob();
  make_list();
  return true;
}

bool awakening_ability_detail::set_prob() {
  const util_mgr& u = util_mgr::instance();
  const auto& mgr = awakening_ability_mgr::instance();
  for (std::size_t i = 0; i < GRADE_COUNT; ++i) {
    // The loop index doubles as the grade value, so txt_probs_ has to be ordered E to S.
    const auto g = static_cast<awakening_ability_enum::grade>(i);
    if (txt_probs_[i]) {
      txt_probs_[i]->set_text(
          u.str_color(u.str_percent(awakening_ability_enum::prob(g), true), mgr.get_grade_color(g)));
    }
  }
  return true;
}

bool awakening_ability_detail::make_list() { return list_ ? list_->make_items() : false; }

}  // namespace ns_awakening_ability::detail
