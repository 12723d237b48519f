/*
 * Builds ability descriptions by filling the numbered placeholders of a table row's template one
 * after another, each step handing its text to the next. Both description builders share one row
 * lookup, fill "{0}" to "{3}" themselves and leave the rest to a common tail; the full text gets
 * its stat source line last. Nothing is kept between calls, since rows, names and translated texts
 * are fetched from the managers each time. A missing row or empty template gives an empty string
 * instead of a partly filled text.
 */
#include "src/model/battle/rules/ability/util_str.h"

#include <cmath>

#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_ability {

namespace {

// More steps than any chain of base links in a sane table.
constexpr int BASE_LINK_STEPS_MAX = 64;

std::string str_one_decimal(float in_value) {
  return util_mgr::str_float(util_mgr::instance().convert_decimal_point(in_value, 1));
}

// Gives the number alone: a percent sign has to come from the surrounding text, and a change in
// str_diff shows none.
std::string str_percent_number(float in_value) {
  return util_mgr::str_float(util_mgr::instance().convert_percent(in_value, 2));
}

// The row of the index, or its base row for a team-wide twin; null when either is missing.
std::shared_ptr<ability_data> get_text_row(ability_enum::index in_index) {
  const auto& abilities = ability_mgr::instance();
  auto row = abilities.get_data(in_index);
  // Only one base link is followed here, unlike in str_desc. A link to an absent row makes the
  // result null, so no text is shown even though the twin has a row of its own.
  if (row && row->base_index() != ability_enum::index::NONE) row = abilities.get_data(row->base_index());
  return row;
}

// The text is taken by value so that callers can move one working string through all the fills.
// The value is only viewed, and a temporary passed for it lives until the full expression ends,
// which covers the call.
std::string fill_at(std::string in_text, int in_index, std::string_view in_value) {
  return lang_mgr::fill_placeholder(std::move(in_text), in_index, in_value);
}

}  // namespace

// For a team-wide twin in_row is the base row while in_index is still the twin: the target team
// follows the row, the linked skill follows the index.
std::string util_str::fill_tail(std::string in_text, const ability_data& in_row, ability_enum::index in_index,
                                float in_ratio, ns_skill::skill_enum::target_type in_target_type,
                                int in_skill_attack, ns_skill::skill_enum::index in_skill_index) const {
  in_text = fill_at(std::move(in_text), 4, util_mgr::instance().str_apostrophe(str_skill_name(in_index, in_skill_index)));
  in_text = fill_at(std::move(in_text), 5,
                 str_target_type(ability_mgr::instance().get_target_team(&in_row, in_skill_index), in_target_type));
  // str_value is empty for every ability, so "{6}" is filled with nothing.
  return fill_at(std::move(in_text), 6, str_value(in_index, in_skill_attack, in_ratio));
}

std::string util_str::str_ability(ability_enum::index in_ability_index, float in_ratio, float in_probability,
                                  float in_cooltime, float in_duration, ns_skill::skill_enum::target_type in_target_type,
                                  ns_unit::stat_enum::index in_src_stat_index, int in_skill_attack,
                                  ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                  bool in_use_brief, bool in_is_remove_enable) const {
  (void)in_is_remove_enable;
  const auto row = get_text_row(in_ability_index);
  if (!row) return {};
  std::string result = in_use_brief ? row->desc_brief() : row->desc();
  // An empty brief text ends here; the full desc does not stand in for it.
  if (result.empty()) return {};
  // The ratio is formatted for the index asked for, not for the base row the template came from. A
  // summoning ability puts its whole summon text here and in_ratio is not shown.
  result = fill_at(std::move(result), 0, str_ratio(in_ability_index, in_ratio, true, in_str_color));
  result = fill_at(std::move(result), 1, ns_skill::skill_mgr::instance().str_prob(in_probability, in_str_color));
  result = fill_at(std::move(result), 2, str_one_decimal(in_cooltime));
  result = fill_at(std::move(result), 3, str_one_decimal(in_duration));
  result = fill_tail(std::move(result), *row, in_ability_index, in_ratio, in_target_type, in_skill_attack,
                     in_skill_index);
  if (!in_use_brief) check_add_src_type(str_src_unit(in_src_stat_index), result);
  return result;
}

std::string util_str::str_ability_diff(const ability_stat_data* in_src_ability_data,
                                       const ability_stat_data* in_target_ability_data, int in_skill_attack,
                                       ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                       const std::string& in_str_diff_color, bool in_is_remove_enable) const {
  (void)in_is_remove_enable;
  if (!in_src_ability_data || !in_target_ability_data) return {};
  const ability_stat_data& src = *in_src_ability_data;
  const ability_stat_data& dest = *in_target_ability_data;
  // A change only makes sense between two records of one ability; this also lets the row and the
  // percent choice below, taken from the source, hold for both.
  if (src.index() != dest.index()) return {};
  const auto row = get_text_row(src.index());
  if (!row || row->desc().empty()) return {};
  const bool is_percent = ability_mgr::instance().is_percent_ratio(src.index());
  // Each value, followed by its change from the target record when there is one.
  const auto with_diff = [&](std::string in_value, float in_src, float in_dest, bool in_is_percent) {
    // The change is source minus target: a source cooldown of 8 against a target's 10 gives -2,
    // shown as "8(-2)". Equal numbers add nothing after the value.
    return in_value + str_diff(in_src - in_dest, in_is_percent, in_str_diff_color);
  };
  std::string result = row->desc();
  result = fill_at(std::move(result), 0,
                with_diff(str_ratio(src.index(), src.ratio(), true, in_str_color), src.ratio(), dest.ratio(),
                          is_percent));
  // Probability is a percentage whatever the ability's ratio is, so is_percent is not used here.
  result = fill_at(std::move(result), 1,
                with_diff(ns_skill::skill_mgr::instance().str_prob(src.probability(), in_str_color),
                          src.probability(), dest.probability(), true));
  result = fill_at(std::move(result), 2,
                with_diff(str_one_decimal(src.cooltime()), src.cooltime(), dest.cooltime(), false));
  result = fill_at(std::move(result), 3,
                with_diff(str_one_decimal(src.duration()), src.duration(), dest.duration(), false));
  // The tail shows the source's skill, target and value without any change.
  result = fill_tail(std::move(result), *row, src.index(), src.ratio(), src.target_type(), in_skill_attack,
                     in_skill_index);
  check_add_src_type(str_src_unit(src.src_stat_index()), result);
  return result;
}

std::string util_str::str_ratio(ability_enum::index in_index, float in_ratio, bool in_is_add_percent,
                                const std::string& in_str_color) const {
  std::string summon = str_ratio_summon(in_index);
  // A summon text is returned as it stands, so the ratio, the percent flag and the colour play no
  // part in it.
  if (!summon.empty()) return summon;
  const auto& util = util_mgr::instance();
  const std::string value = ability_mgr::instance().is_percent_ratio(in_index)
                                ? util.str_percent(in_ratio, in_is_add_percent)
                                : str_one_decimal(in_ratio);
  return util.str_color(value, in_str_color);
}

std::string util_str::str_diff(float in_value, bool in_is_percent, const std::string& in_str_color) const {
  // NaN needs its own test because it compares unequal to 0; subtracting two infinite values
  // produces it.
  if (in_value == 0.0f || std::isnan(in_value)) return {};
  const std::string number = in_is_percent ? str_percent_number(in_value) : str_one_decimal(in_value);
  // Only the plus is written by hand, since a negative number brings its own minus.
  return util_mgr::instance().str_color(in_value > 0.0f ? "(+" + number + ")" : "(" + number + ")", in_str_color);
}

std::string util_str::str_skill_name(ability_enum::index in_ability_index,
                                     ns_skill::skill_enum::index in_skill_index) const {
  // The ability's own linked skill wins; the caller's skill is used only when there is no link.
  const auto linked = converter_ability_skill_mgr::instance().get_skill_index(in_ability_index);
  return ns_skill::skill_mgr::instance().str_name(linked != ns_skill::skill_enum::index::NONE ? linked
                                                                                              : in_skill_index);
}

std::string util_str::str_src_unit(ns_unit::stat_enum::index in_src_stat_index) const {
  // The empty text for NONE is what makes check_add_src_type leave out the whole source line.
  if (in_src_stat_index == ns_unit::stat_enum::index::NONE) return {};
  return fill_at(lang_mgr::instance().get_text("ABILITY_SRC_UNIT"), 0,
              ns_unit::stat_mgr::instance().str_name(in_src_stat_index));
}

std::string util_str::str_target_type(ns_team::team_enum::team_type in_target_team,
                                      ns_skill::skill_enum::target_type in_target_type) const {
  return ns_skill::skill_mgr::instance().str_target_type(in_target_type, in_target_team);
}

bool util_str::check_add_src_type(const std::string& in_str_src_unit, std::string& in_out_text) const {
  if (in_str_src_unit.empty()) return false;
  // Two translated texts are nested: the stat name already sits inside the source text, which now
  // fills the line's "{0}".
  in_out_text += "\n" + fill_at(lang_mgr::instance().get_text("ABILITY_SRC_STAT"), 0, in_str_src_unit);
  return true;
}

std::string util_str::str_ratio_summon(ability_enum::index in_index) const {
  const auto row = get_unit_local_data(in_index);
  // The empty result tells str_ratio that this ability does not summon and its plain ratio should
  // be formatted.
  if (!row) return {};
  std::string result = fill_at(lang_mgr::instance().get_text("SUMMON_RATIO"), 0, str_percent_number(row->attack_ratio()));
  // Hit points go to "{4}", not "{1}", so the translated text must use that number.
  return fill_at(std::move(result), 4, str_percent_number(row->hp_ratio()));
}

std::shared_ptr<ns_unit::unit_local_data> util_str::get_unit_local_data(ability_enum::index in_ability_index) const {
  if (in_ability_index == ability_enum::index::NONE) return nullptr;
  const auto& units = ns_unit::unit_mgr::instance();
  // The summon record decides whether the ability summons at all, and its type and index then
  // select the unit's row.
  const auto summon = units.make_summon_data(in_ability_index);
  return summon ? units.get_unit_local_data(summon->unit_type(), summon->unit_index()) : nullptr;
}

std::string util_str::str_desc(ability_enum::index in_index) const {
  const auto& abilities = ability_mgr::instance();
  // The bound ends links that run in a circle: two rows naming each other as base give "" after 64
  // lookups. A chain of three rows takes three lookups and returns the last one's desc.
  for (int step = 0; step < BASE_LINK_STEPS_MAX; ++step) {
    const auto row = abilities.get_data(in_index);
    if (!row) return {};
    if (row->base_index() == ability_enum::index::NONE) return row->desc();
    in_index = row->base_index();
  }
  return {};
}

}  // namespace ns_ability
