/*
 * Turns an item's ability lists into display lines. str_ability asks the equipment manager for the
 * abilities at the current step and, for a preview, again at the previewed step, then pairs the
 * two lists by ability index. Paired lines go through str_preview, which adds the reached value
 * and the gain. draw does this once for the equip list and once for the have list.
 */
#include "src/features/equipment/ui/manage/overview/ability_text.h"

#include <vector>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::manage::overview {

namespace {

using list_ptr = std::shared_ptr<util_ability::ability_list>;

std::string str_one(const ns_ability::ability_stat_data& in_ability) {
  return ns_ability::ability_mgr::instance().str_ability_using_data(&in_ability, -1, ns_skill::skill_enum::index::NONE,
                                                                    "", false, true);
}

// A percentage as plain decimals: 12.5, 0.5, 12.
std::string str_plain(float in_value) {
  // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and is cut to "12.5", while
  // 12 goes from "12.000000" to "12." and then loses the point.
  std::string s = std::to_string(in_value);
  // Zeros are stripped only behind a point; without this check a text such as "100" would shrink
  // to "1".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // A tiny negative value prints as "-0.000000" and is stripped to "-0", which is shown as "0".
  return s == "-0" ? "0" : s;
}

std::string str_preview(const std::string& in_current_text, const ns_ability::ability_stat_data& in_current,
                        const ns_ability::ability_stat_data& in_next) {
  const util_mgr& u = util_mgr::instance();
  // The gain is taken on the raw ratios and formatted afterwards like the next value. For a plain
  // ability with ratios 100 and 120 the line ends in "-> 120(+20)"; {0} takes the finished current
  // line unchanged.
  const float diff = in_next.ratio() - in_current.ratio();
  std::string line;
  std::string next_text;
  std::string diff_text;
  if (ns_ability::ability_mgr::instance().is_percent_ratio(in_next.index())) {
    line = "{0} -> {1}%(+{2}%)";
    next_text = str_plain(u.convert_percent(in_next.ratio(), 2));
    diff_text = str_plain(u.convert_percent(diff, 2));
  } else {
    line = "{0} -> {1}(+{2})";
    next_text = u.str_num(in_next.ratio());
    diff_text = u.str_num(diff);
  }
  line = lang_mgr::fill_placeholder(line, 0, in_current_text);
  line = lang_mgr::fill_placeholder(line, 1, next_text);
  return lang_mgr::fill_placeholder(line, 2, diff_text);
}

// The returned pointer is borrowed from the list, so the caller must keep that list alive while
// using it; str_ability does so through its local next. The first entry with the index is the one
// returned.
const ns_ability::ability_stat_data* find_same(const list_ptr& in_next, ns_ability::ability_enum::index in_index) {
  if (!in_next || static_cast<int>(in_index) == -1) return nullptr;
  for (const auto& a : *in_next) {
    if (a && a->index() == in_index) return a.get();
  }
  return nullptr;
}

}  // namespace

std::string ability_text::str_ability(const equipment_data::ability_list* in_default_list,
                                      equipment_enum::grade in_grade, step in_current, const step* in_preview,
                                      bool in_is_equip) {
  if (!in_default_list || in_default_list->empty()) return {};
  const equipment_mgr& equipment = equipment_mgr::instance();
  const list_ptr current =
      equipment.make_ability_list(in_default_list, in_grade, in_current.lv, in_current.awakening, in_is_equip);
  if (!current) return {};
  // Only the level and awakening differ from the call above, so a difference between paired
  // entries comes from the step alone.
  const list_ptr next = in_preview ? equipment.make_ability_list(in_default_list, in_grade, in_preview->lv,
                                                                 in_preview->awakening, in_is_equip)
                                   : nullptr;
  std::string out;
  for (const auto& a : *current) {
    if (!a) continue;
    std::string text = str_one(*a);
    if (text.empty()) continue;
    if (in_preview) {
      // An ability without a partner in the preview list keeps its plain current line.
      if (const auto* same = find_same(next, a->index())) text = str_preview(text, *a, *same);
    }
    // The break goes in front of later lines only, so skipped entries leave no blank line and the
    // text has no trailing break.
    if (!out.empty()) out += "\n";
    out += text;
  }
  return out;
}

void ability_text::draw(const equipment_data& in_row, step in_current, const step* in_preview,
                        engine::ui::text* io_equip, engine::ui::text* io_have) {
  const util_mgr& u = util_mgr::instance();
  u.set_text(io_equip, str_ability(&in_row.ability_equip_list, in_row.grade, in_current, in_preview, true), "");
  u.set_text(io_have, str_ability(&in_row.ability_have_list, in_row.grade, in_current, in_preview, false), "");
}

}  // namespace ns_equipment::manage::overview
