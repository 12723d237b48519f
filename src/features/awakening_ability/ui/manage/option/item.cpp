/*
 * Fills one option row from its table row, formatting the span from two separate grade ranges.
 * Widgets are optional: a missing text is skipped and the refresh still succeeds.
 */
#include "src/features/awakening_ability/ui/manage/option/item.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_awakening_ability::manage::option {

std::string item::str_range(float in_min, float in_max) {
  const util_mgr& u = util_mgr::instance();
  return lang_mgr::fill_placeholders("{0}~{1}", {u.str_percent(in_min, false), u.str_percent(in_max, true)});
}

bool item::refresh() {
  if (!data() || !data()->row()) return false;
  const awakening_ability_data& row = *data()->row();
  using grade = awakening_ability_enum::grade;
  // Only the two outer grades are read; the ranges of the grades between them do not affect the
  // text.
  const auto low = row.get_range(grade::E);
  const auto high = row.get_range(grade::S);
  if (txt_title_) txt_title_->set_text(row.name);
  if (txt_desc_) txt_desc_->set_text(str_range(low ? low->min() : 0.0f, high ? high->max() : 0.0f));
  return true;
}

}  // namespace ns_awakening_ability::manage::option
