/*
 * Writes one option row from its table row: the name, then each grade's range in that grade's
 * colour. The range text is borrowed from str_range of the option tab's item instead of being
 * formatted here.
 */
#include "src/features/awakening_ability/ui/detail/item.h"

#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/awakening_ability/ui/manage/option/item.h"

namespace ns_awakening_ability::detail {

bool item::refresh() {
  if (!data() || !data()->row()) return false;
  const awakening_ability_data& row = *data()->row();
  if (txt_title_) txt_title_->set_text(row.name);
  const auto& mgr = awakening_ability_mgr::instance();
  for (std::size_t i = 0; i < GRADE_COUNT; ++i) {
    const auto g = static_cast<awakening_ability_enum::grade>(i);
    const auto range = row.get_range(g);
    // A missing range or widget skips one column only; the other grades are still written.
    if (!range || !txt_values_[i]) continue;
    txt_values_[i]->set_text(util_mgr::instance().str_color(manage::option::item::str_range(range->min(), range->max()),
                                                            mgr.get_grade_color(g)));
  }
  return true;
}

}  // namespace ns_awakening_ability::detail
