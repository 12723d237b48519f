/*
 * Fills language templates with a skill's current numbers and returns plain text, or an empty
 * string when there is nothing to say. A description goes from str_desc, which finds the row, to
 * str_desc_using_data, which fills eight numbered slots with the results of the smaller text
 * methods and, for the full text, adds a closing range line. Nothing is kept between calls: rows,
 * units and abilities are asked from their managers each time.
 */
#include "src/model/battle/objects/skill/util_str.h"

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill {

namespace {

using target = skill_enum::target_type;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// A number rounded to one decimal (halves to even) in its shortest form: 10, 2.5.
std::string str_one_decimal(float in_value) {
  return util_mgr::str_float(util_mgr::instance().convert_decimal_point(in_value, 1));
}

std::string str_percent_number(float in_value) {
  return util_mgr::str_float(util_mgr::instance().convert_percent(in_value, 2));
}

// The returned words become part of a language key, so they have to match the spelling of the
// keys. Kinds such as MYSELF, TWO or ALL_LEFT give null, which str_target_type turns into an empty
// text.
const char* target_key_name(target in_target_type) {
  switch (in_target_type) {
    case target::ALL: return "ALL";
    case target::ONE: return "ONE";
    case target::ALL_EXCEPT_ME: return "ALL_EXCEPT_ME";
    case target::ALL_EXCEPT_BOSS: return "ALL_EXCEPT_BOSS";
    case target::HERO: return "HERO";
    case target::SOLDIER: return "SOLDIER";
    default: return nullptr;
  }
}

}  // namespace

std::string util_str::str_name(skill_enum::index in_index) const {
  const auto row = skill_mgr::instance().get_data(in_index);
  return row ? row->name() : std::string();
}

std::string util_str::str_desc(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                               float in_duration, float in_range, float in_range_circle,
                               skill_enum::target_type in_target_type, int in_skill_attack,
                               const std::string& in_str_color, bool in_use_brief, bool in_is_remove_enable) const {
  if (in_index == skill_enum::index::NONE) return {};
  // The local handle keeps the row alive while str_desc_using_data works on its raw pointer.
  const auto row = skill_mgr::instance().get_data(in_index);
  if (!row) return {};
  return str_desc_using_data(row.get(), in_ratio, in_probability, in_cooltime, in_duration, in_range, in_range_circle,
                             in_target_type, in_skill_attack, in_str_color, in_use_brief, in_is_remove_enable);
}

std::string util_str::str_desc_using_data(const skill_data* in_row, float in_ratio, float in_probability,
                                          float in_cooltime, float in_duration, float in_range, float in_range_circle,
                                          skill_enum::target_type in_target_type, int in_skill_attack,
                                          const std::string& in_str_color, bool in_use_brief,
                                          bool in_is_remove_enable) const {
  if (!in_row) return {};
  std::string result = in_use_brief ? in_row->desc_brief() : in_row->desc();
  // An empty template ends here, so a skill without a description never shows a lone range line.
  if (result.empty()) return {};
  const skill_enum::index index = in_row->index();
  // Each call takes over the text the previous one returned. The slot numbers are the contract
  // with the rows' templates: changing one here needs the same change there.
  result = lang_mgr::fill_placeholder(std::move(result), 0, str_ratio(index, in_ratio));
  result = lang_mgr::fill_placeholder(std::move(result), 1, str_prob(in_probability, in_str_color));
  result = lang_mgr::fill_placeholder(std::move(result), 2, str_one_decimal(in_cooltime));
  result = lang_mgr::fill_placeholder(std::move(result), 3, str_one_decimal(in_duration));
  result = lang_mgr::fill_placeholder(std::move(result), 4, util_mgr::instance().str_apostrophe(in_row->name()));
  // A radius above 0 changes two slots: the target is dropped and slot 7 shows the radius instead
  // of the range. With range 3 and radius 1.5, slot 5 is empty, slot 7 carries 1.5 and the 3
  // appears only in the line added below. With radius 0, slot 5 names the target, slot 7 carries 3
  // and no line is added.
  result = lang_mgr::fill_placeholder(std::move(result), 5,
                                      in_range_circle > 0.0f ? std::string() : str_target_type(in_row, in_target_type));
  result = lang_mgr::fill_placeholder(std::move(result), 6, str_value(index, in_skill_attack, in_ratio));
  result = lang_mgr::fill_placeholder(std::move(result), 7,
                                      in_range_circle > 0.0f ? str_range_circle(in_range_circle, in_str_color)
                                                             : str_range(in_range, in_str_color));
  // A brief text of a skill with both a range and a radius therefore shows the radius only.
  if (in_use_brief) return result;
  check_add_range_type2(in_range, in_range_circle, result);
  // Comes last, so the ability manager is handed the text with the range line already in it.
  ns_ability::ability_mgr::instance().check_add_infinity(in_row->ability_index(), in_is_remove_enable, result);
  return result;
}

std::string util_str::str_cooltime(float in_cooltime) const {
  std::string result = lang_mgr::fill_placeholder("{0} {1}{2}", 0, text("COOLTIME"));
  result = lang_mgr::fill_placeholder(std::move(result), 1, util_mgr::str_float(in_cooltime));
  return lang_mgr::fill_placeholder(std::move(result), 2, text("TIME_SEC_BRIEF"));
}

std::string util_str::str_prob(float in_probability, const std::string& in_str_color) const {
  (void)in_str_color;
  // The negated comparison also catches NaN, which a plain "<= 0" would let through. A probability
  // of 0.3 gets a text, while 1 is certain and gets none.
  if (!(in_probability > 0.0f) || in_probability >= 1.0f) return {};
  return lang_mgr::fill_placeholder(text("ABILITY_PROB"), 0, util_mgr::instance().str_percent(in_probability, true));
}

std::string util_str::str_ratio(skill_enum::index in_index, float in_ratio) const {
  if (in_index == skill_enum::index::NONE) return {};
  if (skill_mgr::instance().is_percent_ratio(in_index)) return util_mgr::instance().str_percent(in_ratio, true);
  return str_one_decimal(in_ratio);
}

std::string util_str::str_value(skill_enum::index in_index, int in_skill_attack, float in_ratio) const {
  // Asked first, so the "?" below reaches only skills that show an amount.
  if (!skill_mgr::instance().is_use_skill_value(in_index)) return {};
  if (in_skill_attack < 1) return "?";
  // Halves go to the even neighbour: with ratio 0.5, attack 5 makes 2.5 and gives 2, attack 7
  // makes 3.5 and gives 4. Rounding has to come before the cast, which alone would cut 3.9 down to
  // 3.
  const float amount = static_cast<float>(in_skill_attack) * in_ratio;
  return util_mgr::instance().str_num(static_cast<std::int64_t>(util_mgr::round_half_even(amount)));
}

std::string util_str::str_target_type(skill_enum::target_type in_target_type, team_type in_target_team) const {
  if (in_target_type == target::NONE || in_target_team == team_type::NONE) return {};
  // Finds out whether this kind and side stand for one particular unit, which a unit index of 0 or
  // more tells. Without a group, with a negative index or with another unit type, the general
  // wording below is used.
  const auto group = ns_global_buff::global_buff_mgr::instance().make_target_data(in_target_type, in_target_team, true);
  if (group && group->unit_index() >= 0) {
    if (group->unit_type() == ns_unit::unit_enum::unit_type::SOLDIER) {
      return ns_unit::soldier::soldier_mgr::instance().str_name(
                 static_cast<ns_unit::soldier::soldier_enum::index>(group->unit_index())) +
             " ";
    }
    if (group->unit_type() == ns_unit::unit_enum::unit_type::HERO) return {};
  }
  const char* name = target_key_name(in_target_type);
  if (!name) return {};
  std::string key = std::string("TARGET_TYPE_") + name;
  // ALL gives TARGET_TYPE_ALL for MY_TEAM and TARGET_TYPE_ALL_ENEMY for the other side; a side of
  // NONE has already left above.
  if (in_target_team != team_type::MY_TEAM) key += "_ENEMY";
  // The space belongs to the target text, so an empty target leaves no extra gap in the template.
  return lang_mgr::instance().get_text(key) + " ";
}

std::string util_str::str_target_type(const skill_data* in_row, skill_enum::target_type in_target_type) const {
  if (!in_row || in_target_type == target::NONE) return {};
  // Every use type but PASSIVE takes its side from the active data; when that is missing the side
  // becomes NONE, which the other overload answers with an empty text.
  if (in_row->use_type() != skill_enum::use_type::PASSIVE) {
    return str_target_type(in_target_type, in_row->active_data() ? in_row->active_data()->target_team()
                                                                 : team_type::NONE);
  }
  const auto& abilities = ns_ability::ability_mgr::instance();
  const auto ability_row = abilities.get_data(in_row->ability_index());
  if (!ability_row) return {};
  // A passive skill's side depends on the ability row and the skill's index together, so both are
  // passed.
  return str_target_type(in_target_type, abilities.get_target_team(ability_row.get(), in_row->index()));
}

std::string util_str::str_range(float in_range, const std::string& in_str_color) const {
  (void)in_str_color;
  if (!(in_range > 0.0f)) return {};
  return lang_mgr::fill_placeholder(text("ABILITY_RANGE"), 0, str_one_decimal(in_range));
}

std::string util_str::str_range_circle(float in_range_circle, const std::string& in_str_color) const {
  (void)in_str_color;
  // Slot 0 is emptied so that its marker does not show, and the radius goes into slot 1. There is
  // no test for 0 here: str_desc_using_data calls this only for a radius above 0.
  std::string result = lang_mgr::fill_placeholder(text("ABILITY_RANGE2"), 0, "");
  return lang_mgr::fill_placeholder(std::move(result), 1, str_one_decimal(in_range_circle));
}

bool util_str::check_add_range_type2(float in_range, float in_range_circle, std::string& in_out_text) const {
  if (!(in_range > 0.0f) || !(in_range_circle > 0.0f)) return false;
  // Appended without a separator, so any space or line break has to come from the language text
  // itself.
  in_out_text += lang_mgr::fill_placeholder(text("ABILITY_RANGE_TYPE2"), 0, str_one_decimal(in_range));
  return true;
}

std::string util_str::str_ratio_summon(const ns_unit::unit_local_data* in_unit_local_data) const {
  if (!in_unit_local_data) return {};
  // Attack fills slot 0 and hit points slot 4; slots 1 to 3 are not filled here.
  std::string result =
      lang_mgr::fill_placeholder(text("SUMMON_RATIO"), 0, str_percent_number(in_unit_local_data->attack_ratio()));
  return lang_mgr::fill_placeholder(std::move(result), 4, str_percent_number(in_unit_local_data->hp_ratio()));
}

std::string util_str::str_ratio_summon(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (in_unit_type == ns_unit::unit_enum::unit_type::NONE || in_unit_index < 0) return {};
  const auto row = ns_unit::unit_mgr::instance().get_unit_local_data(in_unit_type, in_unit_index);
  // A missing row arrives as a null pointer in the overload above, which answers with an empty
  // text.
  return str_ratio_summon(row.get());
}

}  // namespace ns_skill
