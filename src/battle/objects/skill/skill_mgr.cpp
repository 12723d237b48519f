#include "src/battle/objects/skill/skill_mgr.h"

#include <algorithm>
#include <any>
#include <string>

#include "src/app/loader/atlas_mgr.h"
#include "src/battle/objects/skill/local_data.h"
#include "src/battle/rules/ability/ability_mgr.h"
#include "src/core/game/timer.h"

namespace ns_skill {

namespace {

using action = skill_enum::action_type;
using target = skill_enum::target_type;

bool has_action(const std::shared_ptr<skill_data>& in_row, action in_action) {
  return in_row && in_row->active_data() && in_row->active_data()->action_type() == in_action;
}

}  // namespace

skill_mgr& skill_mgr::instance() {
  static skill_mgr mgr;
  return mgr;
}

skill_mgr::skill_mgr()
    : util_exception_(std::make_unique<util_exception>()), util_levelup_(std::make_unique<util_levelup>()) {}

std::shared_ptr<skill_data> skill_mgr::get_data(skill_enum::index in_index) const {
  return get_data(static_cast<int>(in_index));
}

std::shared_ptr<skill_data> skill_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

ns_property::property_enum::index skill_mgr::get_property(skill_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row ? row->property() : ns_property::property_enum::index::NONE;
}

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

bool skill_mgr::is_target_need(skill_enum::action_type in_action_type) const {
  return in_action_type == action::ATTACK || in_action_type == action::HEAL || in_action_type == action::BUFF ||
         in_action_type == action::DEBUFF;
}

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
  if (row->passive_data() && row->ability_index() != ns_ability::ability_enum::index::NONE) {
    return ns_ability::ability_mgr::instance().is_percent_ratio(row->ability_index());
  }
  return in_index != skill_enum::index::WIND_PRESSURE && in_index != skill_enum::index::CURSE;
}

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
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::SKILL_PIC,
                                                    std::to_string(static_cast<int>(in_index)));
}

bool skill_mgr::dispatch_refresh(skill_enum::index in_index) {
  if (in_index == skill_enum::index::NONE || event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  constexpr auto kind = ns_timer::timer_enum::type::DELAY_REFRESH_SKILL;
  // Skills of a refresh whose timer no longer waits (it fired, or was stopped) are not pending.
  if (!t->is_exist(kind)) pending_refresh_.clear();
  if (std::find(pending_refresh_.begin(), pending_refresh_.end(), in_index) == pending_refresh_.end()) {
    pending_refresh_.push_back(in_index);
  }
  auto list = std::make_shared<std::vector<std::any>>(pending_refresh_.begin(), pending_refresh_.end());
  return t->start(
      kind, 1, [](const obj_list& in_list) { skill_mgr::instance().onDispatchRefresh(in_list); }, list, true);
}

void skill_mgr::onDispatchRefresh(const obj_list& in_list) {
  pending_refresh_.clear();
  if (!in_list) return;
  for (const std::any& value : *in_list) {
    const auto* index = std::any_cast<skill_enum::index>(&value);
    if (index && !event_refresh.empty()) event_refresh.raise(*index);
  }
}

}  // namespace ns_skill
