/*
 * Turns skill uses into requests and builds the effect records they carry. The builders read a
 * unit's slot skill, an ability's linked buff or an ability's linked skill; they are const and
 * leave the request state alone. make_skill takes such a record, stores and counts the request,
 * then raises event_make through dispatch_make. The state belongs to one shared instance, so it
 * lasts until reset clears it.
 */
#include "src/battle/objects/skill_obj/skill_obj_mgr.h"

#include <algorithm>

#include "src/battle/objects/converter_ability_buff_mgr.h"
#include "src/battle/objects/converter_ability_skill_mgr.h"
#include "src/battle/objects/skill/skill_data.h"
#include "src/battle/objects/skill/skill_mgr.h"
#include "src/battle/rules/ability/ability_stat_data.h"
#include "src/battle/rules/buff/util_buff.h"
#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/battle/unit/unit_skill_data.h"

namespace ns_skill_obj {

namespace {

// The ratio a unit with abilities may give a skill.
constexpr float MAX_RATIO_WITH_ABILITY = 50.0f;

}  // namespace

skill_obj_mgr& skill_obj_mgr::instance() {
  static skill_obj_mgr mgr;
  return mgr;
}

bool skill_obj_mgr::make_skill(ns_unit::unit* in_from, const std::vector<ns_unit::unit*>& in_target_list,
                               bool in_need_notice, const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                               ns_skill::skill_enum::target_type in_target_type) {
  (void)in_need_notice;
  // A null in_from passes, since only the targets and the effect are tested. An effect built from
  // an ability's buff carries skill index NONE, so it is refused here.
  if (in_target_list.empty() || !in_effect || in_effect->skill_index() == ns_skill::skill_enum::index::NONE) {
    return false;
  }
  auto request = std::make_shared<skill_obj_data>(in_effect, in_from, in_target_list, in_target_type);
  // Stored and counted before the event goes out, so a listener that reads last_request or
  // request_count already sees this request.
  last_request_ = request;
  ++request_count_;
  // The result is not read: without listeners the request still counts as accepted and the answer
  // is true.
  dispatch_make(request);
  return true;
}

bool skill_obj_mgr::dispatch_make(const std::shared_ptr<skill_obj_data>& in_data) {
  if (!in_data) return false;
  if (!event_make.empty()) event_make.raise(in_data);
  return true;
}

std::shared_ptr<ns_skill::skill_effect_data> skill_obj_mgr::make_skill_effect_data(
    ns_unit::unit* in_unit, const ns_unit::unit_skill_data* in_unit_skill_data,
    const ns_skill::skill_data* in_skill_data, bool in_is_enable_knock_back) const {
  if (!in_unit || !in_unit_skill_data || !in_skill_data || in_skill_data->index() == ns_skill::skill_enum::index::NONE ||
      !in_unit->data() || !in_unit->stat()) {
    return nullptr;
  }
  float ratio = in_unit_skill_data->ratio();
  // With ability data a slot ratio of 80 becomes 50 and 30 stays 30; without it 80 passes. The
  // capped value also goes to make_dps_data, so the clamp has to come first.
  if (in_unit->ability_data()) ratio = std::min(ratio, MAX_RATIO_WITH_ABILITY);
  return std::make_shared<ns_skill::skill_effect_data>(
      in_skill_data->index(), in_unit_skill_data->duration(), ratio, in_unit_skill_data->probability(),
      in_skill_data->buff_index(),
      ns_unit::util_buff::instance().make_dps_data(in_unit, in_skill_data->buff_index(), ratio), nullptr,
      in_is_enable_knock_back, ns_unit::unit_mgr::instance().get_hero_attack(in_unit),
      in_unit->stat()->critical_ratio(), true, in_unit_skill_data->range_circle(), in_unit_skill_data->property());
}

std::shared_ptr<ns_skill::skill_effect_data> skill_obj_mgr::make_skill_effect_data_using_ability_buff(
    ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  // Needed before the call below, whose arguments read the unit.
  if (!in_unit) return nullptr;
  return make_skill_effect_data_using_ability_buff(in_ability_stat_data, in_unit->stat(), in_unit->ability_data(),
                                                   in_unit->unit_type(), in_unit->index(), in_unit);
}

std::shared_ptr<ns_skill::skill_effect_data> skill_obj_mgr::make_skill_effect_data_using_ability_buff(
    const ns_ability::ability_stat_data* in_ability_stat_data, const ns_unit::unit_stat* in_unit_stat,
    const ns_ability::ability_container* in_ability_data, ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
    ns_unit::unit* in_unit) const {
  (void)in_ability_data;
  if (!in_ability_stat_data) return nullptr;
  const ns_buff::buff_enum::index buff =
      converter_ability_buff_mgr::instance().get_buff_index(in_ability_stat_data->index());
  const float ratio = in_ability_stat_data->ratio();
  // The negated comparisons refuse NaN as well as 0 and negatives; a test for ratio <= 0 would let
  // NaN through.
  if (buff == ns_buff::buff_enum::index::NONE || !(ratio > 0.0f) || !(in_ability_stat_data->probability() > 0.0f)) {
    return nullptr;
  }
  // The unit may be null here, which gives no hero attack. The effect has no skill, no knock back,
  // critical ratio 0, radius -1 and no element.
  return std::make_shared<ns_skill::skill_effect_data>(
      ns_skill::skill_enum::index::NONE, in_ability_stat_data->duration(), ratio, in_ability_stat_data->probability(),
      buff,
      ns_unit::util_buff::instance().make_dps_data(in_unit, in_unit_type, in_unit_index, in_unit_stat, buff, ratio),
      nullptr, false, in_unit ? ns_unit::unit_mgr::instance().get_hero_attack(in_unit) : nullptr, 0.0f, true, -1.0f,
      ns_property::property_enum::index::NONE);
}

std::shared_ptr<ns_skill::skill_effect_data> skill_obj_mgr::make_skill_effect_data_using_ability_skill(
    ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_unit || !in_ability_stat_data) return nullptr;
  const ns_skill::skill_enum::index skill =
      converter_ability_skill_mgr::instance().get_skill_index(in_ability_stat_data->index());
  // NONE is not looked up; a null row covers both no linked skill and a skill without a row.
  const std::shared_ptr<ns_skill::skill_data> row =
      skill == ns_skill::skill_enum::index::NONE ? nullptr : ns_skill::skill_mgr::instance().get_data(skill);
  if (!row) return nullptr;
  const float ratio = in_ability_stat_data->ratio();
  // The ratio is passed uncapped, so 80 stays 80 even for a unit with abilities. Missing stats
  // give critical ratio 0 here, where a slot skill would get no effect.
  return std::make_shared<ns_skill::skill_effect_data>(
      skill, in_ability_stat_data->duration(), ratio, in_ability_stat_data->probability(), row->buff_index(),
      ns_unit::util_buff::instance().make_dps_data(in_unit, row->buff_index(), ratio), nullptr, true,
      ns_unit::unit_mgr::instance().get_hero_attack(in_unit),
      in_unit->stat() ? in_unit->stat()->critical_ratio() : 0.0f, true, -1.0f, row->property());
}

// Listeners are dropped as well, so whoever needs event_make must subscribe again afterwards.
void skill_obj_mgr::reset() {
  last_request_.reset();
  request_count_ = 0;
  event_make.clear();
}

}  // namespace ns_skill_obj
