/*
 * Brings a skill use to its listeners and, at the object's effect moment, brings the effect to the
 * targets. Control runs in two halves: make_skill records and raises a request, and later
 * do_effect or do_effect_each looks up the skill's row and takes the hit path or the buff path.
 * The spread forms pack one value list per target for a timer, and the overload that takes such a
 * list unpacks it, so both orders must match. Timed and direct calls end in the same internal
 * methods, which apply the effect to a single target.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"

#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/util_ability_after_skill_sub.h"
#include "src/model/battle/rules/buff/util_buff.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

namespace {

using unit_ref = engine::ref<ns_unit::unit>;

// Starts one callback per present target, the first at once and then TARGETS_PER_FRAME a frame;
// the values of each come from in_make_values.
template <class MakeValues>
bool spread_over_frames(const std::vector<unit_ref>& in_targets, ns_timer::timer_enum::type in_type,
                        const logic::enums::callback_with_obj& in_callback, MakeValues in_make_values) {
  ns_timer::timer* t = ns_timer::timer::instance();
  int delay = 0;
  for (std::size_t i = 0; i < in_targets.size(); ++i) {
    ns_unit::unit* target = in_targets[i].get();
    if (!target) continue;
    // The values are made here, before this function returns, so in_make_values may capture the
    // caller's locals by reference. The callback can run later and must not: the ones passed below
    // capture nothing and fetch the manager again.
    if (t) t->start(in_type, delay, in_callback, in_make_values(target), false);
    // The delay grows after indexes 0, 5, 10 and so on. With twelve targets, all present, index 0
    // gets delay 0, indexes 1 to 5 get 1, 6 to 10 get 2 and 11 gets 3.
    if (i % skill_obj_mgr::TARGETS_PER_FRAME == 0) ++delay;
  }
  return true;
}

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
  // Stored and counted before the event is raised, so a listener that asks for last_request
  // already sees this one. The request counts as accepted even when nobody listens.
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

bool skill_obj_mgr::dispatch_skill_obj_complete(skill_obj_interface* in_item) {
  if (!in_item || event_skill_obj_complete.empty()) return false;
  event_skill_obj_complete.raise(in_item);
  return true;
}

bool skill_obj_mgr::do_effect(const std::shared_ptr<skill_obj_data>& in_data, bool in_is_enable_reflect) {
  if (!in_data) return false;
  const auto row = ns_skill::skill_mgr::instance().get_data(in_data->skill_index());
  if (!row || !in_data->skill_effect_data()) return false;
  // The row's action type alone picks the path: ATTACK goes to the hurt rules, any other type to
  // the buff rules.
  if (row->action_type() == ns_skill::skill_enum::action_type::ATTACK) {
    return do_effect_attack(in_data, in_data->skill_effect_data(), in_is_enable_reflect);
  }
  return do_effect_sub(in_data, in_data->skill_effect_data());
}

bool skill_obj_mgr::do_effect_each(const std::shared_ptr<skill_obj_data>& in_data, ns_unit::unit* in_target,
                                   bool in_is_enable_reflect) {
  // Serves one target directly, without timers, for objects that stand for a single entry of the
  // target list.
  if (!in_data || !in_target) return false;
  const auto row = ns_skill::skill_mgr::instance().get_data(in_data->skill_index());
  if (!row || !in_data->skill_effect_data()) return false;
  if (row->action_type() == ns_skill::skill_enum::action_type::ATTACK) {
    return do_effect_attack_internal(in_data->from(), in_target, in_data->skill_effect_data(), in_is_enable_reflect);
  }
  return do_effect_sub_internal(in_target, in_data, in_data->skill_effect_data());
}

bool skill_obj_mgr::do_effect_attack(const std::shared_ptr<skill_obj_data>& in_data, const effect_ptr& in_effect,
                                     bool in_is_enable_reflect) {
  if (!in_data || in_data->target_list().empty()) return false;
  const unit_ref from(in_data->from());
  return spread_over_frames(
      in_data->target_list(), ns_timer::timer_enum::type::SKILL_ATTACK,
      [](const obj_list& in_list) { skill_obj_mgr::instance().do_effect_attack(in_list); },
      [&](ns_unit::unit* in_target) {
        // This order is the contract with the overload below, which reads user, target, effect and
        // reflect flag from places 0 to 3.
        return util_mgr::instance().make_obj_list(from, unit_ref(in_target), in_effect, in_is_enable_reflect);
      });
}

void skill_obj_mgr::do_effect_attack(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return;
  const util_mgr& u = util_mgr::instance();
  // Units travel as refs and are resolved only now, since a unit may be gone by the time a delayed
  // call runs; a missing target is then turned away by the internal method.
  ns_unit::unit* from = u.unpack<unit_ref>(in_obj_list, 0, {}).get();
  ns_unit::unit* target = u.unpack<unit_ref>(in_obj_list, 1, {}).get();
  const auto effect = u.unpack<effect_ptr>(in_obj_list, 2, nullptr);
  const bool reflect = u.unpack<bool>(in_obj_list, 3, false);
  do_effect_attack_internal(from, target, effect, reflect);
}

bool skill_obj_mgr::do_effect_attack_internal(ns_unit::unit* in_from, ns_unit::unit* in_target,
                                              const effect_ptr& in_effect, bool in_is_enable_reflect) {
  // A user that stands in its own target list takes no hit from its skill.
  if (!in_target || in_target == in_from || !in_effect) return false;
  const auto row = ns_skill::skill_mgr::instance().get_data(in_effect->skill_index());
  if (!row) return false;
  using attack_type = ns_unit::unit_enum::attack_type;
  using damage_type = ns_unit::unit_enum::damage_type;
  const lib_infinity_number::infinity_number* attack = in_effect->attack().get();
  attack_type a_type = attack_type::SKILL;
  damage_type d_type = damage_type::SKILL;
  // A filled damage value replaces the attack value and makes the hit direct. It is tested first,
  // so the dodge flag counts only when there is no such damage; the attack type then stays SKILL.
  if (in_effect->damage() && !in_effect->damage()->is_empty()) {
    attack = in_effect->damage().get();
    d_type = damage_type::SKILL_DIRECT;
  } else if (!in_effect->is_enable_dodge()) {
    a_type = attack_type::SKILL_UNABLE_DODGE;
    d_type = damage_type::SKILL_UNABLE_DODGE;
  }
  float knock_back = 0.0f;
  if (in_effect->is_enable_knock_back()) {
    // A row distance of 1.2 is used as it is, while 0 or a negative one falls back to 0.5. Without
    // the effect's knock-back flag the distance stays 0 whatever the row says.
    knock_back = row->knock_back_distance() > 0.0f ? row->knock_back_distance() : DEFAULT_KNOCK_BACK_DISTANCE;
  }
  const float damage_add_ratio = get_damage_add_ratio(in_from, in_target, in_effect->skill_index(), in_effect->ratio());
  // The box is a local, so the pointer handed to hurt is good only for the length of that call;
  // null is passed when no box could be made.
  const std::optional<ns_rect::rect_center> hit_rect = ns_unit::util_unit::instance().make_hit_rect(in_target);
  ns_unit::util_hurt::instance().hurt(in_target, in_from, attack, a_type, d_type, 0.0f, damage_add_ratio,
                                      in_effect->skill_index(), ns_buff::buff_enum::index::NONE, in_is_enable_reflect,
                                      0.0f, knock_back, true, ns_unit::unit_enum::unit_type::NONE, -1,
                                      hit_rect ? &*hit_rect : nullptr, ns_bullet::bullet_enum::index::NONE, true);
  return true;
}

bool skill_obj_mgr::do_effect_sub(const std::shared_ptr<skill_obj_data>& in_data, const effect_ptr& in_effect) {
  if (!in_data || in_data->target_list().empty()) return false;
  return spread_over_frames(
      in_data->target_list(), ns_timer::timer_enum::type::SKILL_SUB,
      [](const obj_list& in_list) { skill_obj_mgr::instance().do_effect_sub(in_list); },
      [&](ns_unit::unit* in_target) {
        // The buff rules get a plain pointer to the effect, so each target has its own copy and a
        // change made for one can't reach the others. The copies are taken now, not when the
        // timers fire. Without an effect the list carries null.
        effect_ptr copy;
        if (in_effect) {
          copy = std::make_shared<ns_skill::skill_effect_data>();
          copy->clone(in_effect.get());
          // Set after the clone, so the copy has the source's probability whatever clone does with
          // that field.
          copy->set_probability(in_effect->probability());
        }
        return util_mgr::instance().make_obj_list(unit_ref(in_target), in_data, copy);
      });
}

void skill_obj_mgr::do_effect_sub(const obj_list& in_obj_list) {
  // Three values here against four for a hit: the user isn't packed, as the internal method takes
  // it from the request.
  if (!in_obj_list || in_obj_list->size() < 3) return;
  const util_mgr& u = util_mgr::instance();
  ns_unit::unit* target = u.unpack<unit_ref>(in_obj_list, 0, {}).get();
  const auto data = u.unpack<std::shared_ptr<skill_obj_data>>(in_obj_list, 1, nullptr);
  const auto effect = u.unpack<effect_ptr>(in_obj_list, 2, nullptr);
  do_effect_sub_internal(target, data, effect);
}

bool skill_obj_mgr::do_effect_sub_internal(ns_unit::unit* in_target, const std::shared_ptr<skill_obj_data>& in_data,
                                           const effect_ptr& in_effect) {
  if (!in_data) return false;
  ns_unit::unit* from = in_data->from();
  // The after-skill abilities run only when the buff rules answer true; a refused buff ends here
  // with false.
  if (!ns_unit::util_buff::instance().do_buff(in_target, from, in_effect.get())) return false;
  ns_unit::util_ability_after_skill_sub::instance().use_ability(from, in_target);
  return true;
}

void skill_obj_mgr::reset() {
  last_request_.reset();
  request_count_ = 0;
  // Listeners have to add themselves again after this. Until then make_skill still accepts and
  // counts requests, but no object comes of them.
  event_make.clear();
  event_skill_obj_complete.clear();
}

}  // namespace ns_skill_obj
