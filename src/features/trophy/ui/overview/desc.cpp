/*
 * Writes trophy ability lines for one level, or for a level and the next. Both components get
 * their text from str_ability_at, which calculates the ability and has ability_mgr word it; they
 * differ in how they treat low levels and empty text.
 */
#include "src/features/trophy/ui/overview/desc.h"

#include <algorithm>

#include "src/battle/rules/ability/ability_mgr.h"
#include "src/core/util_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::overview {

std::string str_ability_at(const trophy_data* in_row, int in_lv) {
  const auto ability = trophy_mgr::instance().calc_ability(in_row, in_lv);
  if (!ability) return "";
  const ns_ability::ability_stat_data& a = *ability;
  return ns_ability::ability_mgr::instance().str_ability(a.index(), a.ratio(), a.probability(), a.cooltime(),
                                                         a.duration(), a.target_type(), a.src_stat_index(), -1,
                                                         ns_skill::skill_enum::index::NONE, "", false, true);
}

void desc_single::awake() { util_mgr::instance().check_null(TAG, txt_.get(), "txt"); }

bool desc_single::set_info(const trophy_data* in_row, int in_lv) {
  if (!in_row) return false;
  // Levels below 1 are read as 1, so a trophy at level 0 shows its level 1 ability.
  const std::string text = str_ability_at(in_row, std::max(in_lv, 1));
  // Leaves the old text standing when there is no ability to show.
  if (text.empty()) return false;
  if (txt_) txt_->set_text(text);
  return true;
}

void desc_double::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_current_.get(), "txt_current");
  u.check_null(TAG, txt_next_.get(), "txt_next");
}

bool desc_double::set_info(const trophy_data* in_row, int in_lv) {
  if (!in_row || in_lv < 1) return false;
  set_ability(txt_current_.get(), in_row, in_lv);
  // Level 4 fills the lines with levels 4 and 5. No cap is tested here, and the results of both
  // calls are ignored.
  set_ability(txt_next_.get(), in_row, in_lv + 1);
  return true;
}

bool desc_double::set_ability(engine::ui::text* in_txt, const trophy_data* in_row, int in_lv) {
  if (!in_txt || in_lv < 1 || !in_row) return false;
  // An empty result is written too, which clears the line, unlike in desc_single.
  in_txt->set_text(str_ability_at(in_row, in_lv));
  return true;
}

}  // namespace ns_trophy::overview
