// ns_skill_obj::skill_obj_mgr: where a skill use turns into the skill's object. This form builds
// the effect of a unit's slot skill and takes the request for the object: it raises event_make
// for the battle scene's skill object list and keeps the latest request and a count of them, so
// a use can be followed before skill objects play. Shared, made on first use; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/objects/skill/skill_effect_data.h"
#include "src/battle/objects/skill_enum.h"
#include "src/battle/objects/skill_obj/skill_obj_data.h"
#include "src/battle/unit/unit_enum.h"
#include "src/core/event.h"

namespace ns_skill {
class skill_data;
}  // namespace ns_skill

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability

namespace ns_unit {
class unit;
class unit_skill_data;
class unit_stat;
}  // namespace ns_unit

namespace ns_skill_obj {

class skill_obj_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mgr";

  using delegate_make = void(std::shared_ptr<skill_obj_data>);
  // A skill use wants its object.
  ns_custom::event<delegate_make> event_make;

  static skill_obj_mgr& instance();

  // The request for the skill's object on those targets; false for no or empty targets, no
  // effect or an effect of no skill. The notice flag is not read.
  bool make_skill(ns_unit::unit* in_from, const std::vector<ns_unit::unit*>& in_target_list, bool in_need_notice,
                  const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                  ns_skill::skill_enum::target_type in_target_type);
  // False for none; the request to every listener (dropped without one).
  bool dispatch_make(const std::shared_ptr<skill_obj_data>& in_data);

  // The effect of a unit's slot skill: the slot's duration, ratio (at most 50 for a unit with
  // abilities), probability, radius and element, the row's buff, the side's hero attack and the
  // unit's critical multiplier. Null without unit, slot, row (or one of no skill), record or stats.
  std::shared_ptr<ns_skill::skill_effect_data> make_skill_effect_data(ns_unit::unit* in_unit,
                                                                      const ns_unit::unit_skill_data* in_unit_skill_data,
                                                                      const ns_skill::skill_data* in_skill_data,
                                                                      bool in_is_enable_knock_back) const;

  // The effect of the buff linked to an ability, with the ability's duration, ratio and chance
  // (and the damage-over-time source of a ticking buff); null when no buff is linked or the ratio
  // or chance is not above 0. The first form reads the source unit's parts.
  std::shared_ptr<ns_skill::skill_effect_data> make_skill_effect_data_using_ability_buff(
      ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  std::shared_ptr<ns_skill::skill_effect_data> make_skill_effect_data_using_ability_buff(
      const ns_ability::ability_stat_data* in_ability_stat_data, const ns_unit::unit_stat* in_unit_stat,
      const ns_ability::ability_container* in_ability_data, ns_unit::unit_enum::unit_type in_unit_type,
      int in_unit_index, ns_unit::unit* in_unit) const;
  // The effect of the skill linked to an ability, with the ability's numbers and the skill row's
  // buff and element; null when no skill is linked or the skill has no row.
  std::shared_ptr<ns_skill::skill_effect_data> make_skill_effect_data_using_ability_skill(
      ns_unit::unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;

  // The latest accepted request (null before one) and how many were accepted.
  const std::shared_ptr<skill_obj_data>& last_request() const { return last_request_; }
  std::int64_t request_count() const { return request_count_; }
  // Forgets the requests and the listeners.
  void reset();

 private:
  skill_obj_mgr() = default;

  std::shared_ptr<skill_obj_data> last_request_;
  std::int64_t request_count_ = 0;
};

}  // namespace ns_skill_obj
