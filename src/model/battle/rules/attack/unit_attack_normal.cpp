/*
 * Turns an attack on chosen targets into projectile records made through util_attack. A plain
 * attack runs attack_ready, then attack_ani_start, which fires through attack_start itself only
 * when no animation starts; a skill attack fills the target list and calls attack_start directly.
 * Both meet in attack_start_internal, which settles the attack value and takes the direct or the
 * bullet path by the number of start positions. The target list is the state these steps share: it
 * has to be filled before attack_start and is emptied after firing when the caller asks for it.
 */
#include "src/model/battle/rules/attack/unit_attack_normal.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/util_ability_before_attack.h"
#include "src/model/battle/rules/attack/util_attack.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/framework/core/util_infinity_number.h"

namespace ns_unit {

namespace {

using ability = ns_ability::ability_enum::index;

// False when there is no scene manager, so callers then fall back to the rules that hold in every
// scene.
bool is_scene(ns_scene::scene_enum::index in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == in_scene;
}

bool is_pvp() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_pvp();
}

}  // namespace

bool unit_attack_normal::attack_ready(unit* in_target, bool in_is_multi_enable) {
  unit* u = owner();
  // attack_target_add stands last because it changes the target list: a missing or dead owner
  // leaves the old targets untouched.
  if (!u || u->is_dead() || !attack_target_add(in_target, in_is_multi_enable)) return false;
  // Cleared here and set by attack_start, so in between the attack has begun but not fired.
  set_is_attack(false);
  attack_ani_start();
  return true;
}

bool unit_attack_normal::attack_ani_start() {
  unit* u = owner();
  if (!u) return false;
  // Rolled once, before the animation, so that the animation, the sound and the shot without
  // animation all go by the same result.
  const bool is_critical = util_unit::instance().is_critical(u->stat());
  if (u->ani_attack_start(is_critical)) {
    unit_mgr::instance().play_sound_attack(u, is_critical);
    return true;
  }
  // From here the owner is reached through this handle, tested again before each call, because
  // firing and idling run code outside this class.
  engine::ref<unit> self(u);
  // No positions are passed, so get_bullet_count gives 0 and the shot takes the direct path from
  // the owner's centre.
  attack_start(true, ns_skill::skill_enum::index::NONE, nullptr, is_critical);
  if (self) self->ani_idle(false, true);
  if (self) self->do_after_attack();
  return true;
}

bool unit_attack_normal::attack_target_add(unit* in_target, bool in_is_multi_enable) {
  (void)in_is_multi_enable;
  if (!targets() || !owner() || !in_target) return false;
  // Emptied before target_add tests the unit, so a refused target leaves no target at all rather
  // than the previous one.
  targets()->clear();
  return target_add(in_target);
}

bool unit_attack_normal::target_add(unit* in_unit) {
  if (!targets() || !in_unit || in_unit == owner() || !in_unit->is_hurt_enable()) return false;
  unit_target_data entry(in_unit);
  if (!entry.is_valid()) return false;
  targets()->push_back(std::move(entry));
  return true;
}

bool unit_attack_normal::target_add(const std::vector<unit*>& in_units) {
  if (in_units.empty()) return false;
  for (unit* u : in_units) {
    // The result of a single unit is ignored: of three units with one that cannot be hit, two are
    // added and the answer is still true.
    if (u) target_add(u);
  }
  return true;
}

bool unit_attack_normal::attack_using_skill(ns_skill::skill_enum::index in_skill_index,
                                            const std::vector<unit*>& in_targets, const pos_list& in_bullet_pos_list) {
  if (in_targets.empty() || !targets()) return false;
  targets()->clear();
  if (!target_add(in_targets)) return false;
  return attack_start(true, in_skill_index, in_bullet_pos_list, false);
}

bool unit_attack_normal::attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                                      const pos_list& in_bullet_pos_list, bool in_is_critical) {
  unit* u = owner();
  if (!targets() || !u || !u->data()) return false;
  set_is_attack(true);
  return attack_start_internal(u->data()->bullet_info_list(), in_need_remove_target, in_skill_index, 1.0f,
                               in_bullet_pos_list, in_is_critical);
}

int unit_attack_normal::get_bullet_count(const pos_list& in_bullet_pos_list) const {
  return in_bullet_pos_list ? static_cast<int>(in_bullet_pos_list->size()) : 0;
}

bool unit_attack_normal::attack_start_internal(const bullet_list* in_bullet_info_list, bool in_need_remove_target,
                                               ns_skill::skill_enum::index in_skill_index, float in_attack_ratio,
                                               const pos_list& in_bullet_pos_list, bool in_is_critical) {
  unit* u = owner();
  if (!u || !u->stat()) return false;
  const int n = get_bullet_count(in_bullet_pos_list);
  effect_ptr effect;
  // The ability lookup is for plain attacks only; with a skill index the effect stays null.
  if (in_skill_index == ns_skill::skill_enum::index::NONE) {
    effect = util_ability_before_attack::instance().find_ability(u);
  }
  const std::shared_ptr<number> stat_attack = u->stat()->attack();
  // A copy, so the ratio and the minimum below do not change the stat's own value. Without an
  // attack stat a default number is used.
  number attack = stat_attack ? number(*stat_attack) : number();
  attack.multiply(in_attack_ratio, true);
  // The PvP minimum is applied after the ratio, so a small ratio cannot bring the attack below
  // HP_MIN.
  if (is_pvp() && lib_infinity_number::util_infinity_number::instance().compare(&attack, &unit_enum::HP_MIN()) ==
                      lib_infinity_number::infinity_number_enum::SMALL) {
    attack = unit_enum::HP_MIN();
  }
  if (n < 1) {
    attack_direct(&attack, in_skill_index, effect, in_is_critical);
  } else {
    attack_using_bullet(in_bullet_info_list, &attack, in_skill_index, effect, in_bullet_pos_list, in_is_critical);
  }
  // Both paths above read this list, so it may be emptied only once they are done.
  if (in_need_remove_target && targets()) targets()->clear();
  return true;
}

bool unit_attack_normal::attack_direct(const number* in_attack, ns_skill::skill_enum::index in_skill_index,
                                       const effect_ptr& in_skill_effect, bool in_is_critical) {
  unit* u = owner();
  if (!in_attack || !targets() || !u || !u->data() || !u->ability_data() || !u->stat()) return false;
  const std::shared_ptr<damage_add_data> bonuses = make_damage_add_data();
  // Records are launched later (BULLET timer); walk a copy in case the list changes meanwhile.
  const std::vector<unit_target_data> entries = *targets();
  int k = 0;
  for (const unit_target_data& entry : entries) {
    unit* target = entry.get_unit();
    // Skipped entries do not advance k: with a living, a dead and another living target, the
    // living ones get steps 0 and 1.
    if (!target || target == u || target->is_dead()) continue;
    // The start of (0, 0) makes make_bullet use the owner's centre. k delays the hit twice over,
    // in frames and, times the interval, in seconds: with an interval of 0.5 the third hit (k = 2)
    // gets 2 frames and 1.0 second.
    util_attack::instance().make_bullet(u, &entry, ns_bullet::bullet_enum::index::NONE, in_skill_index,
                                        in_skill_effect, in_attack, 0.0f,
                                        calc_damage_add_ratio(0.0f, bonuses.get(), target),
                                        static_cast<float>(k) * attack_interval_, 0.0f, true, 0.0f, 0.0f, k, false,
                                        0.0f, 0.0f, false, in_is_critical, true);
    ++k;
  }
  return true;
}

bool unit_attack_normal::attack_using_bullet(const bullet_list* in_bullet_info_list, const number* in_attack,
                                             ns_skill::skill_enum::index in_skill_index,
                                             const effect_ptr& in_skill_effect, const pos_list& in_bullet_pos_list,
                                             bool in_is_critical) {
  unit* u = owner();
  if (!in_bullet_info_list || !in_attack || !targets() || !in_bullet_pos_list || !u || !u->data() ||
      !u->ability_data() || !u->stat()) {
    return false;
  }
  // Nothing to fire counts as done. Leaving here also guarantees that get_bullet_info_exist below
  // finds a kind for each position, so its result needs no null test.
  if (in_bullet_info_list->empty()) return true;
  const std::shared_ptr<damage_add_data> bonuses = make_damage_add_data();
  const std::vector<unit_target_data> entries = *targets();
  const int n = get_bullet_count(in_bullet_pos_list);
  int k = 0;
  for (const unit_target_data& entry : entries) {
    unit* target = entry.get_unit();
    if (target == u) continue;
    // Worked out once per target, outside the position loop, since it depends on the target and
    // not on the projectile.
    const float bonus = calc_damage_add_ratio(0.0f, bonuses.get(), target);
    for (int p = 0; p < n; ++p) {
      // With two kinds and three positions, positions 0, 1 and 2 use kinds 0, 1 and 0.
      const unit_bullet_info* kind = get_bullet_info_exist(p, in_bullet_info_list);
      const engine::vec2 start = (*in_bullet_pos_list)[static_cast<std::size_t>(p)];
      // The skill index, the effect and the last argument (is_real) all hang on p == 0 and have to
      // change together, or a later projectile would carry the skill or count as a further real
      // hit.
      util_attack::instance().make_bullet(
          u, &entry, kind->bullet_index(),
          p == 0 ? in_skill_index : ns_skill::skill_enum::index::NONE, p == 0 ? in_skill_effect : nullptr, in_attack,
          0.0f, bonus, static_cast<float>(k) * attack_interval_, 0.0f, true, 0.0f, 0.0f, k, false, start.x, start.y,
          false, in_is_critical, p == 0);
      // Runs on across targets: with two targets and three positions the first target gets steps 0
      // to 2 and the second 3 to 5.
      ++k;
    }
  }
  return true;
}

bool unit_attack_normal::attack_using_bullet_each(const bullet_list* in_bullet_info_list, const number* in_attack,
                                                  ns_skill::skill_enum::index in_skill_index,
                                                  const effect_ptr& in_skill_effect, float in_start_x,
                                                  float in_start_y, bool in_is_critical) {
  unit* u = owner();
  // Unlike attack_using_bullet, an empty kind list is a failure here. Past this test
  // get_bullet_info cannot return null, as k starts at 0 and only grows.
  if (!in_bullet_info_list || !in_attack || !targets() || !u || in_bullet_info_list->empty() || !u->data() ||
      !u->ability_data() || !u->stat()) {
    return false;
  }
  const std::shared_ptr<damage_add_data> bonuses = make_damage_add_data();
  const std::vector<unit_target_data> entries = *targets();
  int k = 0;
  for (const unit_target_data& entry : entries) {
    unit* target = entry.get_unit();
    if (!target || target == u) continue;
    // k chooses the kind as well as the delay: with two kinds and three targets the kinds are 0, 1
    // and 1. Each target's projectile is real and carries the skill, since each target gets just
    // one.
    util_attack::instance().make_bullet(u, &entry, get_bullet_info(k, in_bullet_info_list)->bullet_index(), in_skill_index,
                                        in_skill_effect, in_attack, 0.0f,
                                        calc_damage_add_ratio(0.0f, bonuses.get(), target),
                                        static_cast<float>(k) * attack_interval_, 0.0f, true, 0.0f, 0.0f, k, false,
                                        in_start_x, in_start_y, false, in_is_critical, true);
    ++k;
  }
  return true;
}

const unit_bullet_info* unit_attack_normal::get_bullet_info(int in_pos, const bullet_list* in_list) {
  if (in_pos < 0 || !in_list || in_list->empty()) return nullptr;
  // The list is not empty here, so size() - 1 cannot wrap around. In a list of three, position 5
  // gives entry 2.
  return &(*in_list)[std::min(static_cast<std::size_t>(in_pos), in_list->size() - 1)];
}

const unit_bullet_info* unit_attack_normal::get_bullet_info_exist(int in_pos, const bullet_list* in_list) {
  if (in_pos < 0 || !in_list || in_list->empty()) return nullptr;
  const auto pos = static_cast<std::size_t>(in_pos);
  // The same position 5 in a list of three gives entry 0 here, so the two lookups are not
  // interchangeable.
  return pos < in_list->size() ? &(*in_list)[pos] : &in_list->front();
}

float unit_attack_normal::get_ability_ratio(ability in_index) const {
  const unit* u = owner();
  const ns_ability::ability_container* abilities = u ? u->ability_data() : nullptr;
  // A missing owner or ability container gives 0, which adds nothing when the ratios are summed.
  return abilities ? abilities->get_ratio(in_index, true) : 0.0f;
}

std::shared_ptr<damage_add_data> unit_attack_normal::make_damage_add_data() const {
  if (!owner()) return nullptr;
  // The ratios are told apart by their order alone, so two swapped lines would still compile and
  // give a target the wrong bonus.
  return std::make_shared<damage_add_data>(
      0.0f, get_ability_ratio(ability::ATK_DAMAGE_ADD_BOSS), get_ability_ratio(ability::ATK_DAMAGE_ADD_VORUN),
      get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_WATER), get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_FIRE),
      get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_LAND), get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_WIND),
      get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_BRIGHT),
      get_ability_ratio(ability::ATK_DAMAGE_ADD_PROPERTY_DARKNESS));
}

float unit_attack_normal::calc_damage_add_ratio(float in_default, const damage_add_data* in_data,
                                                const unit* in_target) const {
  if (!in_data || !in_target || !in_target->data()) return in_default;
  // Bonuses are added, not multiplied: on the GAME scene a water boss with a boss ratio of 0.2 and
  // a water ratio of 0.1, the rest 0, gets 0.3 over the default.
  float ratio = in_default + in_data->damage_add_ratio_all();
  if (is_scene(ns_scene::scene_enum::index::GAME)) {
    // Two separate tests, so a target that passes both gets both bonuses.
    if (unit_mgr::instance().is_boss_pure(in_target)) ratio += in_data->damage_add_ratio_boss();
    if (unit_mgr::instance().is_vorun(in_target)) ratio += in_data->damage_add_ratio_vorun();
  }
  using element = ns_property::property_enum::index;
  // Goes by the target's defence element, of which one case at most applies; any other value adds
  // nothing.
  switch (in_target->property_defense()) {
    case element::WATER: ratio += in_data->damage_add_ratio_property_water(); break;
    case element::FIRE: ratio += in_data->damage_add_ratio_property_fire(); break;
    case element::LAND: ratio += in_data->damage_add_ratio_property_land(); break;
    case element::WIND: ratio += in_data->damage_add_ratio_property_wind(); break;
    case element::BRIGHT: ratio += in_data->damage_add_ratio_property_bright(); break;
    case element::DARKNESS: ratio += in_data->damage_add_ratio_property_darkness(); break;
    default: break;
  }
  return ratio;
}

}  // namespace ns_unit
