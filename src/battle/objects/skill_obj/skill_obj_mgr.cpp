#include "src/battle/objects/skill_obj/skill_obj_mgr.h"

#include <algorithm>

#include "src/battle/objects/skill/skill_data.h"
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
  if (in_target_list.empty() || !in_effect || in_effect->skill_index() == ns_skill::skill_enum::index::NONE) {
    return false;
  }
  auto request = std::make_shared<skill_obj_data>(in_effect, in_from, in_target_list, in_target_type);
  last_request_ = request;
  ++request_count_;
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
  if (in_unit->ability_data()) ratio = std::min(ratio, MAX_RATIO_WITH_ABILITY);
  // The damage-over-time source of the row's buff comes with the skill buffs; until then a skill
  // lays its buff without one.
  return std::make_shared<ns_skill::skill_effect_data>(
      in_skill_data->index(), in_unit_skill_data->duration(), ratio, in_unit_skill_data->probability(),
      in_skill_data->buff_index(), nullptr, nullptr, in_is_enable_knock_back,
      ns_unit::unit_mgr::instance().get_hero_attack(in_unit), in_unit->stat()->critical_ratio(), true,
      in_unit_skill_data->range_circle(), in_unit_skill_data->property());
}

void skill_obj_mgr::reset() {
  last_request_.reset();
  request_count_ = 0;
  event_make.clear();
}

}  // namespace ns_skill_obj
