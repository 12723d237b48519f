// ns_skill_obj::skill_obj_mgr: where a skill use turns into the skill's object and its effect.
// The skill rules build the use's effect here and ask for its object (make_skill): the request
// goes to the battle scene's skill object list through event_make (dropped without one). The
// objects call back at their effect moment: attack skills hit every target through the hurt
// rules, every other skill lays its buff through the buff rules; over many targets the first is
// served at once and the rest five per frame (SKILL_ATTACK and SKILL_SUB timers). A finished
// object is announced through event_skill_obj_complete so that the list pools it. It also keeps
// the latest request and a count of them. Shared, made on first use; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/objects/skill_obj/skill_obj_data.h"
#include "src/model/battle/objects/skill_obj/util_make_skill_effect_data.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"

namespace ns_skill {
class skill_data;
}  // namespace ns_skill

namespace ns_unit {
class unit;
class unit_skill_data;
}  // namespace ns_unit

namespace ns_skill_obj {

class skill_obj_interface;

class skill_obj_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mgr";
  // Targets served per frame after the first.
  static constexpr int TARGETS_PER_FRAME = 5;
  // The knock-back of a skill whose row gives none.
  static constexpr float DEFAULT_KNOCK_BACK_DISTANCE = 0.5f;
  using effect_ptr = util_make_skill_effect_data::effect_ptr;

  using delegate_make = void(std::shared_ptr<skill_obj_data>);
  using delegate_skill_obj_complete = void(skill_obj_interface*);
  // A skill use wants its object.
  ns_custom::event<delegate_make> event_make;
  // A skill object has finished.
  ns_custom::event<delegate_skill_obj_complete> event_skill_obj_complete;

  static skill_obj_mgr& instance();

  // The request for the skill's object on those targets; false for no or empty targets, no
  // effect or an effect of no skill. The notice flag is not read.
  bool make_skill(ns_unit::unit* in_from, const std::vector<ns_unit::unit*>& in_target_list, bool in_need_notice,
                  const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                  ns_skill::skill_enum::target_type in_target_type);
  // False for none; the request to every listener (dropped without one).
  bool dispatch_make(const std::shared_ptr<skill_obj_data>& in_data);
  // No notice is shown for a skill use: true.
  bool show_skill_use_notice(ns_unit::unit*, ns_skill::skill_enum::index) { return true; }
  // False for none or without a listener.
  bool dispatch_skill_obj_complete(skill_obj_interface* in_item);

  // The effect on every target, spread over frames; false for no data, no effect or a skill
  // without row.
  bool do_effect(const std::shared_ptr<skill_obj_data>& in_data, bool in_is_enable_reflect);
  // The effect on one target at once.
  bool do_effect_each(const std::shared_ptr<skill_obj_data>& in_data, ns_unit::unit* in_target,
                      bool in_is_enable_reflect);
  // One hit per present target: the first at once, then five per frame, all sharing the effect.
  bool do_effect_attack(const std::shared_ptr<skill_obj_data>& in_data, const effect_ptr& in_effect,
                        bool in_is_enable_reflect);
  // The timer's call: (user, target, effect, reflect flag).
  void do_effect_attack(const obj_list& in_obj_list);
  // False without target, on the user itself or for a skill without row; else the hit through
  // the hurt rules, true whatever they answer.
  bool do_effect_attack_internal(ns_unit::unit* in_from, ns_unit::unit* in_target, const effect_ptr& in_effect,
                                 bool in_is_enable_reflect);
  // One buff per present target, each with its own copy of the effect, spread as the hits.
  bool do_effect_sub(const std::shared_ptr<skill_obj_data>& in_data, const effect_ptr& in_effect);
  // The timer's call: (target, request, effect).
  void do_effect_sub(const obj_list& in_obj_list);
  // The buff rules' answer, then the abilities' moment after a skill buff.
  bool do_effect_sub_internal(ns_unit::unit* in_target, const std::shared_ptr<skill_obj_data>& in_data,
                              const effect_ptr& in_effect);

  float get_prob_add_myself(ns_unit::unit*, ns_unit::unit*, float in_prob) const { return in_prob; }
  float get_damage_add_ratio(const ns_unit::unit* in_from, const ns_unit::unit* in_target,
                             ns_skill::skill_enum::index in_skill_index, float in_ratio) const {
    return util_make_skill_effect_data_.get_damage_add_ratio(in_from, in_target, in_skill_index, in_ratio);
  }
  float get_prob(ns_skill::skill_enum::index in_skill_index, const ns_ability::ability_container* in_ability_data,
                 float in_default) const {
    return util_make_skill_effect_data_.get_prob(in_skill_index, in_ability_data, in_default);
  }

  // The effect maker's forms of the same names.
  effect_ptr make_skill_effect_data(const skill_obj_data* in_data) const {
    return util_make_skill_effect_data_.make_skill_effect_data(in_data);
  }
  effect_ptr make_skill_effect_data(ns_unit::unit* in_unit, const ns_unit::unit_skill_data* in_unit_skill_data,
                                    const ns_skill::skill_data* in_skill_data, bool in_is_enable_knock_back) const {
    return util_make_skill_effect_data_.make_skill_effect_data(in_unit, in_unit_skill_data, in_skill_data,
                                                               in_is_enable_knock_back);
  }
  effect_ptr make_skill_effect_data_using_ability_buff(ns_unit::unit* in_unit,
                                                       const ns_ability::ability_stat_data* in_ability) const {
    return util_make_skill_effect_data_.make_skill_effect_data_using_ability_buff(in_unit, in_ability);
  }
  effect_ptr make_skill_effect_data_using_ability_buff(const ns_ability::ability_stat_data* in_ability,
                                                       const ns_unit::unit_stat* in_stat,
                                                       const ns_ability::ability_container* in_ability_data,
                                                       ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                                       ns_unit::unit* in_unit) const {
    return util_make_skill_effect_data_.make_skill_effect_data_using_ability_buff(in_ability, in_stat, in_ability_data,
                                                                                  in_unit_type, in_unit_index, in_unit);
  }
  effect_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit* in_unit,
                                                        const ns_ability::ability_stat_data* in_ability) const {
    return util_make_skill_effect_data_.make_skill_effect_data_using_ability_skill(in_unit, in_ability);
  }
  effect_ptr make_skill_effect_data_using_ability_skill(ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                                                        const ns_ability::ability_stat_data* in_ability,
                                                        const ns_unit::unit_stat* in_stat,
                                                        ns_unit::unit* in_unit) const {
    return util_make_skill_effect_data_.make_skill_effect_data_using_ability_skill(in_unit_type, in_unit_index,
                                                                                   in_ability, in_stat, in_unit);
  }

  // The latest accepted request (null before one) and how many were accepted.
  const std::shared_ptr<skill_obj_data>& last_request() const { return last_request_; }
  std::int64_t request_count() const { return request_count_; }
  // Forgets the requests and the listeners.
  void reset();

 private:
  skill_obj_mgr() = default;

  util_make_skill_effect_data util_make_skill_effect_data_;
  std::shared_ptr<skill_obj_data> last_request_;
  std::int64_t request_count_ = 0;
};

}  // namespace ns_skill_obj
