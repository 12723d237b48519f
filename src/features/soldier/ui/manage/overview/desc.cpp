/*
 * Turns ability lists and skill numbers into display strings and puts them in the overview's text
 * widgets. The two free functions answer unusable input with an empty string, so a widget setter
 * can take the result unchecked. skill_desc funnels both of its sources, a table row or an owned
 * entry, through set_text, where an empty string hides the whole box.
 */
#include "src/features/soldier/ui/manage/overview/desc.h"

#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_soldier::manage::overview {

std::string str_ability_lines(const ns_unit::soldier::soldier_info::ability_list* in_list) {
  if (!in_list) return "";
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  std::string out;
  for (const auto& bonus : *in_list) {
    const std::string line =
        abilities.str_ability_using_data(bonus.get(), -1, ns_skill::skill_enum::index::NONE, "", false, true);
    if (line.empty()) continue;
    // The separator goes in only once something has been kept, so lines "A", "", "B" give "A\nB"
    // with no leading, trailing or doubled break.
    out = out.empty() ? line : out + "\n" + line;
  }
  return out;
}

std::string str_skill_desc(const ns_unit::soldier::soldier_data* in_row, int in_awakening) {
  if (!in_row || in_awakening < 0) return "";
  const auto numbers = ns_unit::soldier::soldier_mgr::instance().calc_skill_stat(in_row, in_awakening);
  return numbers ? ns_skill::skill_mgr::instance().str_desc(numbers.get(), SKILL_DESC_COLOR, false, true) : "";
}

bool skill_desc::set_info(const ns_unit::soldier::soldier_data* in_row) {
  if (!in_row || !in_row->base_stat()) return false;
  const auto& stat = *in_row->base_stat();
  return set_text(ns_skill::skill_mgr::instance().str_desc(
      stat.skill_index(), stat.skill_ratio(), stat.skill_probability(), stat.skill_cooltime(), stat.skill_duration(),
      -1.0f, stat.skill_range_circle(), stat.skill_target_type(), -1, SKILL_DESC_COLOR, false, true));
}

bool skill_desc::set_info(ns_unit::soldier::soldier_info* in_entry) {
  if (!in_entry) return false;
  const auto numbers = in_entry->skill_stat_data();
  return set_text(numbers ? ns_skill::skill_mgr::instance().str_desc(numbers.get(), SKILL_DESC_COLOR, false, true)
                          : "");
}

// Writes the text before deciding visibility, so a hidden box holds no text of the previous
// soldier. The result is false for an empty text, otherwise whatever show() reports.
bool skill_desc::set_text(const std::string& in_str) {
  util_mgr::instance().set_text(txt_desc_.get(), in_str, "");
  if (in_str.empty()) {
    hide();
    return false;
  }
  return show();
}

bool skill_desc::show() { return util_mgr::instance().set_visible_obj(&game_obj(), true); }

bool skill_desc::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool desc_single::set_info(const ns_unit::soldier::soldier_data* in_row, int in_awakening) {
  if (!in_row || in_awakening < 0) return false;
  return util_mgr::instance().set_text(txt_.get(), str_skill_desc(in_row, in_awakening), "");
}

bool desc_double::set_info(const ns_unit::soldier::soldier_data* in_row, int in_awakening) {
  if (!in_row || in_awakening < 0) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_current_.get(), str_skill_desc(in_row, in_awakening), "");
  // Count 2 draws the texts of 2 and 3. Nothing here caps the next count; part_awakening shows
  // this widget only below the maximum.
  u.set_text(txt_next_.get(), str_skill_desc(in_row, in_awakening + 1), "");
  return true;
}

}  // namespace ns_soldier::manage::overview
