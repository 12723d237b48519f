/*
 * Gives the rest of the battle code one entry point to the ability rules. Row questions go through
 * get_data to the table in local_data, and the answers are read from the row found there. Level
 * growth, record checks and texts are forwarded to three utility objects that init creates, each
 * call testing its object first. Only get_target_team holds a larger decision of its own,
 * combining the row with the skill and sub-equipment managers.
 */
#include "src/model/battle/rules/ability/ability_mgr.h"

#include "src/model/battle/objects/converter_ability_equipment_sub_mgr.h"
#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"

namespace ns_ability {

// The manager is built on the first call, and its constructor runs init. Nothing reached from init
// may call instance() again, because re-entering the initialisation of a local static is undefined
// behaviour.
ability_mgr& ability_mgr::instance() {
  static ability_mgr mgr;
  return mgr;
}

// Calling this again replaces all three objects, so raw pointers obtained earlier from levelup(),
// exception() or util_str() would then dangle.
bool ability_mgr::init() {
  util_levelup_ = std::make_unique<util_levelup>();
  util_exception_ = std::make_unique<util_exception>();
  // The type needs its namespace here because the member function util_str() hides the class name
  // inside this class.
  util_str_ = std::make_unique<ns_ability::util_str>();
  return true;
}

std::shared_ptr<ability_data> ability_mgr::get_data(ability_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

// The enum overload ends up here too, so every row lookup of this class passes through this one
// call.
std::shared_ptr<ability_data> ability_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

// For example, if row 12 names 5 as its base, 12 gives 5; if row 5 names none, 5 gives 5. Only one
// step is taken: the base's own row is not looked up.
ability_enum::index ability_mgr::get_base_index(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  if (!row) return ability_enum::index::NONE;
  return row->base_index() == ability_enum::index::NONE ? in_index : row->base_index();
}

// The row pointer is tested before the flag is read, so an index without a row ends the expression
// early. The other flag queries below follow the same pattern.
bool ability_mgr::is_sub_type(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->is_sub_type();
}

bool ability_mgr::is_percent_ratio(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->is_percent_ratio();
}

bool ability_mgr::is_infinity(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->is_infinity();
}

bool ability_mgr::is_global_buff(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->is_global_buff();
}

bool ability_mgr::is_prob_independant(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->sub_type() == ability_enum::sub_type::PROB_INDEPENENT;
}

bool ability_mgr::is_only_type(ability_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->sub_type() == ability_enum::sub_type::ONLY_TYPE;
}

// First swaps a team-wide twin for its base row, then chooses the side from that row's type. Fixed
// kinds answer at once, STAT depends on the sub-type flag, and SKILL and EQUIPMENT_SUB ask the
// manager of the linked object.
ability_mgr::team_type ability_mgr::get_target_team(const ability_data* in_row,
                                                    ns_skill::skill_enum::index in_skill_index) const {
  (void)in_skill_index;
  if (!in_row) return team_type::NONE;
  // Declared outside the if so that it keeps the base row alive: in_row is pointed at that object
  // and is still read in the switch.
  std::shared_ptr<ability_data> base;
  if (in_row->base_index() != ability_enum::index::NONE) {
    base = get_data(in_row->base_index());
    if (!base) return team_type::NONE;
    in_row = base.get();
  }
  // From here on in_row is the base row for a twin, so its type, flag and index all come from the
  // base, not from the row passed in.
  switch (in_row->type()) {
    case ability_enum::type::SKILL: {
      // The ability is first converted to its linked skill, and that skill's own target side is
      // the answer; when no skill data is found there is no side.
      const auto skill = ns_skill::skill_mgr::instance().get_data(
          converter_ability_skill_mgr::instance().get_skill_index(in_row->index()));
      return skill ? skill->target_team() : team_type::NONE;
    }
    case ability_enum::type::BUFF: return team_type::MY_TEAM;
    case ability_enum::type::DEBUFF: return team_type::ENEMY_TEAM;
    // A STAT ability that lowers its stat is aimed at the enemy, one that raises it at the maker's
    // own team.
    case ability_enum::type::STAT: return in_row->is_sub_type() ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
    case ability_enum::type::ATTACK: return team_type::ENEMY_TEAM;
    case ability_enum::type::SUMMON: return team_type::MY_TEAM;
    case ability_enum::type::EQUIPMENT_SUB: {
      const auto sub = converter_ability_equipment_sub_mgr::instance().get_equipment_sub_index(in_row->index());
      // An ability with no linked sub-equipment has no side; without this test it would fall
      // through to the attack question and be given one.
      if (sub == ns_equipment_sub::equipment_sub_enum::index::NONE) return team_type::NONE;
      return ns_equipment_sub::equipment_sub_mgr::instance().is_attack_type(sub) ? team_type::ENEMY_TEAM
                                                                                 : team_type::MY_TEAM;
    }
    case ability_enum::type::TEAM: return team_type::MY_TEAM;
    default: return team_type::NONE;
  }
}

// Works on a whole list of defaults at one level, unlike the two overloads below, which produce a
// single record.
std::shared_ptr<util_levelup::stat_list> ability_mgr::calc_stat(const util_levelup::default_list* in_list, int in_lv,
                                                                bool in_is_start_from_lv1,
                                                                bool in_is_infinity_value) const {
  return util_levelup_ ? util_levelup_->calc_stat(in_list, in_lv, in_is_start_from_lv1, in_is_infinity_value)
                       : nullptr;
}

std::shared_ptr<ability_stat_data> ability_mgr::calc_stat(const ability_stat_default_data* in_default_data,
                                                          std::int64_t in_lv, bool in_is_start_from_lv1,
                                                          bool in_is_infinity_value) const {
  return util_levelup_
             ? util_levelup_->calc_stat(in_default_data, in_lv, in_is_start_from_lv1, in_is_infinity_value)
             : nullptr;
}

// Here the growth kind and the growth per level are passed separately, because an
// ability_stat_data record carries neither of them.
std::shared_ptr<ability_stat_data> ability_mgr::calc_stat(const ability_stat_data* in_default_data, std::int64_t in_lv,
                                                          ability_enum::levelup_type in_level_up_type,
                                                          float in_level_up_value, bool in_is_start_from_lv1,
                                                          bool in_is_infinity_value) const {
  return util_levelup_ ? util_levelup_->calc_stat(in_default_data, in_lv, in_level_up_type, in_level_up_value,
                                                  in_is_start_from_lv1, in_is_infinity_value)
                       : nullptr;
}

// A false answer can mean either that the record passed or that the checker has not been created,
// so it is no proof that a check ran.
bool ability_mgr::check_exception(const ability_stat_data* in_data, ns_skill::skill_enum::index in_skill_index) const {
  return util_exception_ && util_exception_->check_exception(in_data, in_skill_index);
}

bool ability_mgr::check_exception_after_load() const {
  return util_exception_ && util_exception_->check_exception_after_load();
}

std::string ability_mgr::str_ability(ability_enum::index in_ability_index, float in_ratio, float in_probability,
                                     float in_cooltime, float in_duration,
                                     ns_skill::skill_enum::target_type in_target_type,
                                     ns_unit::stat_enum::index in_src_stat_index, int in_skill_attack,
                                     ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                     bool in_use_brief, bool in_is_remove_enable) const {
  return util_str_ ? util_str_->str_ability(in_ability_index, in_ratio, in_probability, in_cooltime, in_duration,
                                            in_target_type, in_src_stat_index, in_skill_attack, in_skill_index,
                                            in_str_color, in_use_brief, in_is_remove_enable)
                   : "";
}

// Unpacks the record and goes through str_ability, so the missing-utility case is handled there.
// Only the float ratio is passed on; the record's big number does not reach the text.
std::string ability_mgr::str_ability_using_data(const ability_stat_data* in_ability_data, int in_skill_attack,
                                                ns_skill::skill_enum::index in_skill_index,
                                                const std::string& in_str_color, bool in_use_brief,
                                                bool in_is_remove_enable) const {
  if (!in_ability_data) return {};
  const ability_stat_data& a = *in_ability_data;
  return str_ability(a.index(), a.ratio(), a.probability(), a.cooltime(), a.duration(), a.target_type(),
                     a.src_stat_index(), in_skill_attack, in_skill_index, in_str_color, in_use_brief,
                     in_is_remove_enable);
}

// Both records are handed on as they are, null included; this method does not test them.
std::string ability_mgr::str_ability_diff(const ability_stat_data* in_src_ability_data,
                                          const ability_stat_data* in_target_ability_data, int in_skill_attack,
                                          ns_skill::skill_enum::index in_skill_index, const std::string& in_str_color,
                                          const std::string& in_str_diff_color, bool in_is_remove_enable) const {
  return util_str_ ? util_str_->str_ability_diff(in_src_ability_data, in_target_ability_data, in_skill_attack,
                                                 in_skill_index, in_str_color, in_str_diff_color, in_is_remove_enable)
                   : "";
}

std::string ability_mgr::str_desc(ability_enum::index in_index) const {
  return util_str_ ? util_str_->str_desc(in_index) : "";
}

std::string ability_mgr::str_src_unit(ns_unit::stat_enum::index in_src_stat_index) const {
  return util_str_ ? util_str_->str_src_unit(in_src_stat_index) : "";
}

// Without the utility object the && stops early and in_out_text keeps what the caller put in it.
// check_add_infinity behaves the same way.
bool ability_mgr::check_add_src_type(const std::string& in_str_src_unit, std::string& in_out_text) const {
  return util_str_ && util_str_->check_add_src_type(in_str_src_unit, in_out_text);
}

bool ability_mgr::check_add_infinity(ability_enum::index in_ability_index, bool in_is_remove_enable,
                                     std::string& in_out_text) const {
  return util_str_ && util_str_->check_add_infinity(in_ability_index, in_is_remove_enable, in_out_text);
}

}  // namespace ns_ability
