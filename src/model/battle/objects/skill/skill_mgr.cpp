/*
 * Answers questions about skills from three sources: the table row fetched through local_data,
 * fixed lists of skill indices and enum values, and three helper objects built with the manager.
 * Row questions go through get_data and fall back to a neutral answer when it returns null. Level,
 * consistency and text calls are forwarded to the helpers. Refresh notices are the one part with
 * changing state: dispatch_refresh gathers skills in pending_refresh_ and starts a timer, whose
 * callback onDispatchRefresh empties that list and raises the event for each skill it was handed.
 */
#include "src/model/battle/objects/skill/skill_mgr.h"

#include <algorithm>
#include <any>
#include <string>

#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_skill {

namespace {

using action = skill_enum::action_type;
using target = skill_enum::target_type;

// Tolerates a null row and a row without an active part, so the is_action_type_ methods can pass
// the lookup result straight in and get false for both.
bool has_action(const std::shared_ptr<skill_data>& in_row, action in_action) {
  return in_row && in_row->active_data() && in_row->active_data()->action_type() == in_action;
}

}  // namespace

// Built at the first call and kept until the program ends.
skill_mgr& skill_mgr::instance() {
  static skill_mgr mgr;
  return mgr;
}

// The helpers' constructors must not call skill_mgr::instance(): the static is still being
// initialised at that point, and re-entering its initialisation is undefined behaviour.
// util_exception does so in its check, which runs later.
skill_mgr::skill_mgr()
    : util_exception_(std::make_unique<util_exception>()),
      util_levelup_(std::make_unique<util_levelup>()),
      util_str_(std::make_unique<ns_skill::util_str>()) {}

std::shared_ptr<skill_data> skill_mgr::get_data(skill_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

// The single place where this class reads the skill table; the enum overload and the row questions
// below end here.
std::shared_ptr<skill_data> skill_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

ns_property::property_enum::index skill_mgr::get_property(skill_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row ? row->property() : ns_property::property_enum::index::NONE;
}

// The temporary shared pointer lives until the whole expression ends, so the raw pointer stays
// valid during the inner call.
bool skill_mgr::is_active_skill(skill_enum::index in_index) const { return is_active_skill(get_data(in_index).get()); }

bool skill_mgr::is_active_skill(const skill_data* in_row) const {
  return in_row && in_row->use_type() == skill_enum::use_type::ACTIVE;
}

bool skill_mgr::is_active_but_passive(skill_enum::index in_index) const {
  return in_index == skill_enum::index::REVIVAL_ONE_AND_DEAD ||
         in_index == skill_enum::index::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST;
}

bool skill_mgr::is_use_one_time(skill_enum::index in_index) const {
  return in_index == skill_enum::index::REVIVAL_ONE;
}

bool skill_mgr::is_multi_skill(skill_enum::index in_index) const {
  return in_index == skill_enum::index::BERSERKER_BLEEDING;
}

bool skill_mgr::is_action_type_attack(skill_enum::index in_index) const {
  return has_action(get_data(in_index), action::ATTACK);
}

bool skill_mgr::is_action_type_summon(skill_enum::index in_index) const {
  return has_action(get_data(in_index), action::SUMMON);
}

bool skill_mgr::is_action_type_heal(skill_enum::index in_index) const {
  return has_action(get_data(in_index), action::HEAL);
}

// Any other action, SUMMON for instance, gives false.
bool skill_mgr::is_target_need(skill_enum::action_type in_action_type) const {
  return in_action_type == action::ATTACK || in_action_type == action::HEAL || in_action_type == action::BUFF ||
         in_action_type == action::DEBUFF;
}

// Written as an exclusion, so a target kind added to the enum counts as global until it is named
// here. TEAM_MY and TEAM_ENEMY pass both this test and is_target_type_team.
bool skill_mgr::is_target_type_global(skill_enum::target_type in_target_type) const {
  return in_target_type != target::NONE && in_target_type != target::ONE && in_target_type != target::MYSELF;
}

bool skill_mgr::is_target_type_team(skill_enum::target_type in_target_type) const {
  return in_target_type == target::TEAM_MY || in_target_type == target::TEAM_ENEMY;
}

bool skill_mgr::is_prob_independant(skill_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row && row->is_prob_independent();
}

bool skill_mgr::is_percent_ratio(skill_enum::index in_index) const {
  const auto row = get_data(in_index);
  if (!row) return false;
  // Both conditions are needed: a row with a passive part but ability NONE has no ability to ask
  // about and is judged by its skill index below.
  if (row->passive_data() && row->ability_index() != ns_ability::ability_enum::index::NONE) {
    return ns_ability::ability_mgr::instance().is_percent_ratio(row->ability_index());
  }
  return in_index != skill_enum::index::WIND_PRESSURE && in_index != skill_enum::index::CURSE;
}

// True reports numbers that do not fit the skill, so false is the good answer.
bool skill_mgr::check_exception(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                                skill_enum::target_type in_target_type) const {
  return util_exception_ &&
         util_exception_->check_exception(in_index, in_ratio, in_probability, in_cooltime, in_target_type);
}

std::shared_ptr<skill_stat_data> skill_mgr::calc_stat(const skill_stat_data* in_default_data, std::int64_t in_lv,
                                                      ns_ability::ability_enum::levelup_type in_levelup_type,
                                                      float in_levelup_value, bool in_is_start_from_lv1) const {
  return util_levelup_
             ? util_levelup_->calc_stat(in_default_data, in_lv, in_levelup_type, in_levelup_value, in_is_start_from_lv1)
             : nullptr;
}

engine::sprites::sprite_ptr skill_mgr::get_pic(skill_enum::index in_index) const {
  if (in_index == skill_enum::index::NONE) return nullptr;
  // The sprite's name is the index in decimal, so a skill with value 12 uses the sprite "12".
  // Renumbering the enum therefore means renaming the atlas entries.
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SKILL_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

// With no listener the request is dropped, not remembered, so one that subscribes later in the
// same frame does not hear of it.
bool skill_mgr::dispatch_refresh(skill_enum::index in_index) {
  if (in_index == skill_enum::index::NONE || event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  constexpr auto kind = ns_timer::timer_enum::type::DELAY_REFRESH_SKILL;
  // Skills of a refresh whose timer no longer waits (it fired, or was stopped) are not pending.
  if (!t->is_exist(kind)) pending_refresh_.clear();
  // A skill already waiting keeps its first place. The list holds the skills of one frame, so a
  // linear search is enough.
  if (std::find(pending_refresh_.begin(), pending_refresh_.end(), in_index) == pending_refresh_.end()) {
    pending_refresh_.push_back(in_index);
  }
  // The timer gets a snapshot of the whole pending list, not just the new skill, so the latest
  // start carries everything asked so far. Requests for 7, 9 and 7 in one frame hand over {7}, {7,
  // 9} and {7, 9}. Each std::any holds a skill_enum::index, the exact type that onDispatchRefresh
  // casts back to.
  auto list = std::make_shared<std::vector<std::any>>(pending_refresh_.begin(), pending_refresh_.end());
  return t->start(
      kind, 1, [](const obj_list& in_list) { skill_mgr::instance().onDispatchRefresh(in_list); }, list, true);
}

void skill_mgr::onDispatchRefresh(const obj_list& in_list) {
  // Cleared before any listener runs, so a skill that a listener asks to refresh joins a new batch
  // and is not wiped afterwards. The loop reads in_list, which is a separate vector.
  pending_refresh_.clear();
  if (!in_list) return;
  for (const std::any& value : *in_list) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // such an entry is skipped.
    const auto* index = std::any_cast<skill_enum::index>(&value);
    // Listeners are tested again for each skill because a handler may have removed the last one
    // during the previous raise.
    if (index && !event_refresh.empty()) event_refresh.raise(*index);
  }
}

std::string skill_mgr::str_name(skill_enum::index in_index) const {
  return util_str_ ? util_str_->str_name(in_index) : "";
}

std::string skill_mgr::str_desc(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                                float in_duration, float in_range, float in_range_circle,
                                skill_enum::target_type in_target_type, int in_skill_attack,
                                const std::string& in_str_color, bool in_use_brief, bool in_is_remove_enable) const {
  return util_str_ ? util_str_->str_desc(in_index, in_ratio, in_probability, in_cooltime, in_duration, in_range,
                                         in_range_circle, in_target_type, in_skill_attack, in_str_color, in_use_brief,
                                         in_is_remove_enable)
                   : "";
}

std::string skill_mgr::str_desc_using_data(const skill_data* in_row, float in_ratio, float in_probability,
                                           float in_cooltime, float in_duration, float in_range,
                                           float in_range_circle, skill_enum::target_type in_target_type,
                                           int in_skill_attack, const std::string& in_str_color, bool in_use_brief,
                                           bool in_is_remove_enable) const {
  return util_str_ ? util_str_->str_desc_using_data(in_row, in_ratio, in_probability, in_cooltime, in_duration,
                                                    in_range, in_range_circle, in_target_type, in_skill_attack,
                                                    in_str_color, in_use_brief, in_is_remove_enable)
                   : "";
}

std::string skill_mgr::str_desc(const skill_stat_data* in_data, const std::string& in_str_color, bool in_use_brief,
                                bool in_is_remove_enable) const {
  // The record's text is always the full one, with the remove line allowed.
  (void)in_str_color, (void)in_use_brief, (void)in_is_remove_enable;
  if (!in_data) return {};
  const skill_stat_data& d = *in_data;
  // The argument count selects the long overload, not this one again. The neighbouring floats must
  // keep the order ratio, probability, cooltime, duration, range, circle, since the compiler would
  // accept a swap silently. The -1 values stand for the range and skill attack that the record
  // does not hold.
  return str_desc(d.index(), d.ratio(), d.probability(), d.cooltime(), d.duration(), -1.0f, d.range_circle(),
                  d.target_type(), -1, std::string(), false, true);
}

std::string skill_mgr::str_cooltime(float in_cooltime) const {
  return util_str_ ? util_str_->str_cooltime(in_cooltime) : "";
}

std::string skill_mgr::str_prob(float in_probability, const std::string& in_str_color) const {
  return util_str_ ? util_str_->str_prob(in_probability, in_str_color) : "";
}

std::string skill_mgr::str_target_type(skill_enum::target_type in_target_type,
                                       ns_team::team_enum::team_type in_target_team) const {
  return util_str_ ? util_str_->str_target_type(in_target_type, in_target_team) : "";
}

std::string skill_mgr::str_range(float in_range, const std::string& in_str_color) const {
  return util_str_ ? util_str_->str_range(in_range, in_str_color) : "";
}

// The radius text is the same for every target kind.
std::string skill_mgr::str_range_circle(skill_enum::target_type in_target_type, float in_range,
                                        const std::string& in_str_color) const {
  (void)in_target_type;
  return util_str_ ? util_str_->str_range_circle(in_range, in_str_color) : "";
}

std::string skill_mgr::str_ratio_summon(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index) const {
  return util_str_ ? util_str_->str_ratio_summon(in_unit_type, in_unit_index) : "";
}

// Without the helper in_out_text is left untouched.
bool skill_mgr::check_add_range_type2(float in_range, float in_range_circle, std::string& in_out_text) const {
  return util_str_ && util_str_->check_add_range_type2(in_range, in_range_circle, in_out_text);
}

// The words are looked up at each call; nothing is cached here.
std::string skill_mgr::str_use_type(skill_enum::use_type in_use_type) const {
  switch (in_use_type) {
    case skill_enum::use_type::PASSIVE: return lang_mgr::instance().get_text("PASSIVE");
    case skill_enum::use_type::ACTIVE: return lang_mgr::instance().get_text("ACTIVE");
    default: return {};
  }
}

}  // namespace ns_skill
