/*
 * Turns one attack into its consequences. The bullet overload of hurt only unpacks its record into
 * the long overload, which resolves the main units and lets the hit-enable test, the team test,
 * the shield and the dodge roll refuse the blow before hurt_internal changes any hit points. From
 * there damage is computed, taken off and shown, and death, ability hooks, flinch and knock-back
 * follow. Health, death and reactions belong to the main unit, while flash, particle and number go
 * to the unit actually struck. Effects and hooks may destroy a unit, so later stages fetch their
 * pointers again from weak references.
 */
#include "src/model/battle/rules/hurt/util_hurt.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/util_ability_after_attack.h"
#include "src/model/battle/rules/ability/util_ability_after_hurt.h"
#include "src/model/battle/rules/knock_back/util_knock_back.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/player/equipment_enum.h"

namespace ns_unit {

namespace {

using attack_type = unit_enum::attack_type;
using particle = ns_particle::particle_enum::type;

bool is_skill_attack(attack_type in_type) { return unit_mgr::instance().is_skill_attack(in_type, true); }

// The attack hooks skip damage over time, blows that cannot be dodged and add-on shots.
bool offers_after_attack(attack_type in_type) {
  return in_type != attack_type::SKILL_DPS && in_type != attack_type::SKILL_UNABLE_DODGE && in_type != attack_type::SUB;
}

// A hero look's hit particle: low (a fifth up the hit box) or centred, spread and scale for a
// boss and for any other target.
struct hit_look {
  particle type;
  bool is_low;
  float spread_boss, spread_other;
  float scale_boss, scale_other;  // negative: the default scale stays
};

// The looks are function statics, so the returned pointer stays valid. Null means the armour has
// no look of its own and the default particle is used.
const hit_look* find_armor_look(int in_armor_index) {
  using armor = ns_equipment::equipment_enum;
  static const hit_look bear{particle::EXPLOSION_EF_19_NORMAL, true, 0.5f, 0.2f, 0.8f, 0.4f};
  static const hit_look slime{particle::EXPLOSION_SPLASH, false, 1.0f, 0.5f, 0.8f, 0.4f};
  static const hit_look knight{particle::EXPLOSION_EF_11_NORMAL, false, 1.0f, 0.5f, 0.8f, 0.4f};
  static const hit_look stone{particle::EXPLOSION_MINE_NORMAL, false, 0.5f, 0.2f, 0.8f, 0.4f};
  static const hit_look papu{particle::EXPLOSION_EF_8_1_BLUE, false, 1.0f, 0.5f, 0.6f, 0.3f};
  static const hit_look druid{particle::EXPLOSION_EF_19_BLUE, true, 0.5f, 0.2f, 0.8f, 0.4f};
  static const hit_look moloch{particle::EXPLOSION_MAGIC_NOVA_GREEN, false, 1.0f, 0.5f, -1.0f, -1.0f};
  static const hit_look dekoo{particle::EXPLOSION_EF_6_GREEN, false, 1.0f, 0.5f, 0.8f, 0.4f};
  static const hit_look cat{particle::EXPLOSION_EF_6_NORMAL, false, 1.0f, 0.5f, 0.8f, 0.4f};
  switch (in_armor_index) {
    case armor::INDEX_ARMOR_BEAR: return &bear;
    case armor::INDEX_ARMOR_SLIME: return &slime;
    case armor::INDEX_ARMOR_KNIGHT: return &knight;
    case armor::INDEX_ARMOR_STONE_VORUN: return &stone;
    case armor::INDEX_ARMOR_PAPU: return &papu;
    case armor::INDEX_ARMOR_DRUID: return &druid;
    case armor::INDEX_ARMOR_MOLOCH: return &moloch;
    case armor::INDEX_ARMOR_DEKOO: return &dekoo;
    case armor::INDEX_ARMOR_CAT:
    case armor::INDEX_ARMOR_MUSHROOM: return &cat;
    default: return nullptr;
  }
}

float spread(float in_half_width) { return util_mgr::instance().random_value(-in_half_width, in_half_width); }

}  // namespace

util_hurt& util_hurt::instance() {
  static util_hurt util;
  return util;
}

bool util_hurt::hurt(unit* in_hurt_unit, const ns_bullet::bullet_obj_data* in_data) {
  if (!in_data) return false;
  const std::optional<ns_rect::rect_center>& rect = in_data->hit_rect();
  // A bullet blow names no skill or buff, so both indices go in as NONE. A missing hit box becomes
  // a null pointer, which later suppresses MISS and the hit effects but not the damage or its
  // floating number.
  return hurt(in_hurt_unit, in_data->src_unit(), in_data->attack(), in_data->attack_type(), in_data->damage_type(),
              in_data->attack_add_ratio(), in_data->damage_add_ratio(), ns_skill::skill_enum::index::NONE,
              ns_buff::buff_enum::index::NONE, true, in_data->critical_ratio(), in_data->knock_back_distance(),
              in_data->use_hurt_ani(), unit_enum::unit_type::NONE, -1, rect ? &*rect : nullptr,
              in_data->bullet_index(), in_data->is_real());
}

bool util_hurt::hurt(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack, attack_type in_attack_type,
                     unit_enum::damage_type in_damage_type, float in_attack_add_ratio, float in_damage_add_ratio,
                     ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
                     bool in_is_enable_reflect, float in_critical_ratio, float in_knock_back_distance,
                     bool in_use_hurt_ani, unit_enum::unit_type in_dps_unit_type, int in_dps_unit_index,
                     const ns_rect::rect_center* in_hit_rect, ns_bullet::bullet_enum::index in_bullet_index,
                     bool in_is_real) {
  if (!in_hurt_unit) return false;
  // The tests and the loss of health use the main unit, but in_hurt_unit is still passed on
  // because the effects are shown on the unit that was struck.
  unit* target = util_unit::instance().get_main_unit(in_hurt_unit);
  if (!target || !target->is_hurt_enable()) return false;
  unit* from_main = util_unit::instance().get_main_unit(in_from_unit);
  if (from_main && from_main->team() == ns_team::team_enum::team_type::OTHER_TEAM) return false;
  // The shield comes before the dodge roll, so a shielded target neither rolls nor shows MISS.
  // These refusals also apply to effect-only blows, since in_is_real is first read in
  // hurt_internal.
  if (target->is_shield_ing()) {
    target->buff_shield_hurt();
    return false;
  }
  if (is_dodge(target, from_main, in_attack_type)) {
    miss_effect(in_hit_rect);
    return false;
  }
  return hurt_internal(in_hurt_unit, target, in_from_unit, from_main, in_attack, in_attack_type, in_damage_type,
                       in_attack_add_ratio, in_damage_add_ratio, in_skill_index, in_dps_buff_index,
                       in_is_enable_reflect, in_critical_ratio, in_knock_back_distance, in_use_hurt_ani,
                       in_dps_unit_type, in_dps_unit_index, in_hit_rect, in_bullet_index, in_is_real);
}

// HIT and DODGE count in percentage points. HIT 100 against DODGE 20 gives 1 - 80 / 100 = 0.2. HIT
// 50 against DODGE 60 gives 1.1, cut to 0.95, so about one normal blow in twenty still lands. A
// HIT at least 100 above DODGE gives 0.
float util_hurt::dodge_prob(float in_hit, float in_dodge) {
  return std::clamp(1.0f - (in_hit - in_dodge) / 100.0f, 0.0f, 0.95f);
}

bool util_hurt::is_dodge(unit* in_hurt_unit, unit* in_from_unit, attack_type in_attack_type) const {
  if (in_attack_type == attack_type::SKILL_UNABLE_DODGE) return false;
  // A target lacking stats or ability data cannot dodge. This is tested ahead of the attacker, so
  // such a target is hit even by a normal blow that has no attacker.
  if (!in_hurt_unit || !in_hurt_unit->stat() || !in_hurt_unit->ability_data()) return false;
  // Skills leave before the attacker is looked at, so a skill blow without an attacker still
  // lands.
  if (is_skill_attack(in_attack_type)) return false;
  if (!in_from_unit || !in_from_unit->stat()) return true;
  return util_mgr::instance().is_random_prob_ok(dodge_prob(in_from_unit->stat()->hit(), in_hurt_unit->stat()->dodge()));
}

bool util_hurt::miss_effect(const ns_rect::rect_center* in_hit_rect) const {
  if (!in_hit_rect) return false;
  return ns_effect::effect_mgr::instance().dispatch_make(
      ns_effect::effect_enum::type::MISS, in_hit_rect->center_x(), in_hit_rect->center_y(), in_hit_rect->width_half(),
      in_hit_rect->height_half(), 0.01f, engine::vec2(1.0f, 1.0f), nullptr, false);
}

// Expects the refusals in hurt to have passed already: team, shield and dodge are not tested again
// here. The attacker pointers may be null; the gauge and the after-attack hook are then skipped.
bool util_hurt::hurt_internal(unit* in_hurt_unit, unit* in_hurt_main_unit, unit* in_from_unit,
                              unit* in_from_main_unit, const number* in_attack, attack_type in_attack_type,
                              unit_enum::damage_type in_damage_type, float in_attack_add_ratio,
                              float in_damage_add_ratio, ns_skill::skill_enum::index in_skill_index,
                              ns_buff::buff_enum::index in_dps_buff_index, bool in_is_enable_reflect,
                              float in_critical_ratio, float in_knock_back_distance, bool in_use_hurt_ani,
                              unit_enum::unit_type in_dps_unit_type, int in_dps_unit_index,
                              const ns_rect::rect_center* in_hit_rect, ns_bullet::bullet_enum::index in_bullet_index,
                              bool in_is_real) {
  (void)in_dps_buff_index, (void)in_dps_unit_type, (void)in_dps_unit_index, (void)in_bullet_index;
  if (!in_hurt_unit || !in_hurt_main_unit) return false;
  // Listeners of what follows (effects, death) may destroy either unit: hold them weakly.
  engine::ref<unit> hurt_ref(in_hurt_unit);
  // The raw unit pointers are good only until the first effect or hook runs; anything added after
  // that has to read these refs and test them for null.
  engine::ref<unit> target_ref(in_hurt_main_unit);
  engine::ref<unit> from_ref(in_from_unit);
  engine::ref<unit> from_main_ref(in_from_main_unit);
  ns_property::property_enum::index property =
      in_from_main_unit ? in_from_main_unit->property_attack() : ns_property::property_enum::index::NONE;

  // Leaves before the damage formula, so an effect-only blow has no number, gauge gain, hooks or
  // knock-back, yet still answers true.
  if (!in_is_real) {
    hurt_effect_internal(in_hurt_unit, in_damage_type, in_skill_index, in_from_unit, in_critical_ratio, in_hit_rect);
    return true;
  }
  if (is_skill_attack(in_attack_type)) property = ns_skill::skill_mgr::instance().get_property(in_skill_index);

  const std::shared_ptr<number> damage =
      util_damage_.calc_damage(in_hurt_main_unit, in_attack, in_attack_type, in_attack_add_ratio, in_damage_add_ratio,
                               in_critical_ratio, unit_enum::unit_type::NONE, -1, -1, unit_enum::range_type::NONE, -1,
                               property, std::string());
  if (!damage) return false;

  // Health must drop before is_dead() is read below, which decides between death and the reactions
  // of a living target.
  in_hurt_main_unit->sub_hp(damage.get());
  in_hurt_main_unit->refresh_hp_gauge();
  in_hurt_main_unit->set_hp_gauge_visible(true);
  add_berserker_gauge(from_main_ref.get(), damage.get());

  // The struck unit is fetched twice because the hit effects may destroy it before the number is
  // shown.
  if (unit* hurt = hurt_ref.get()) {
    hurt_effect_internal(hurt, in_damage_type, in_skill_index, from_ref.get(), in_critical_ratio, in_hit_rect);
    if ((hurt = hurt_ref.get())) hurt_effect_string(hurt, damage.get(), in_damage_type, in_dps_buff_index, in_critical_ratio);
  }

  unit* target = target_ref.get();
  // The damage has already been dealt, so the answer is true although no hook runs for a vanished
  // target.
  if (!target) return true;
  // Saved before dead(), which may release the target. The same value steers the return further
  // down, so whatever dead() or a hook does to the unit's state does not change the path of this
  // blow.
  const bool is_dead = target->is_dead();
  if (is_dead) target->dead(false, true, true, unit_enum::dead_reason::NORMAL);

  // Runs for a killing blow too. The pointers come from the refs again because dead() may have
  // destroyed the target.
  util_ability_after_hurt::instance().use_ability(target_ref.get(), from_main_ref.get(), damage.get(), in_attack_type,
                                                  in_is_enable_reflect);
  // The after-hurt hook ran first and may have removed the attacker, so its ref is tested again
  // here.
  if (offers_after_attack(in_attack_type) && from_main_ref) {
    util_ability_after_attack::instance().use_ability(from_main_ref.get(), target_ref.get(), damage.get(),
                                                      is_skill_attack(in_attack_type), in_skill_index, true, in_attack,
                                                      in_attack_add_ratio, in_damage_add_ratio, in_knock_back_distance,
                                                      in_hit_rect, in_bullet_index);
  }
  if (is_dead) return true;

  if ((target = target_ref.get())) target->do_after_hurt(from_main_ref.get());
  // When the blow came from a unit other than its main unit, the target is told about both, main
  // first; when they are the same it is told once.
  if (from_ref && from_ref.get() != from_main_ref.get() && (target = target_ref.get())) {
    target->do_after_hurt(from_ref.get());
  }
  target = target_ref.get();
  if (!target) return true;
  if (in_use_hurt_ani && target->unit_type() != unit_enum::unit_type::HERO) target->set_state_hurt(false);
  if ((target = target_ref.get())) {
    util_knock_back::instance().knock_back(target, from_main_ref.get(), in_knock_back_distance, in_attack_type);
  }
  return true;
}

// in_unit is the unit struck and in_from_unit the attacker, whose look and sound the hit takes.
// Without a hit box not even the flash is shown.
bool util_hurt::hurt_effect_internal(unit* in_unit, unit_enum::damage_type in_damage_type,
                                     ns_skill::skill_enum::index in_skill_index, unit* in_from_unit,
                                     float in_critical_ratio, const ns_rect::rect_center* in_hit_rect) const {
  (void)in_damage_type;
  if (!in_hit_rect || !in_unit || !battle_mgr::instance().is_effect_enable()) return false;
  in_unit->set_twinkle();
  const bool boss = unit_mgr::instance().is_boss(in_unit);
  particle type = particle::EXPLOSION_HIT_NORMAL;
  float x = 0.0f;
  float y = 0.0f;
  float scale = 1.0f;
  // On false the values above are untouched and the default takes over: with a hit box centred at
  // x 10, a boss gets its particle between 9 and 11 at scale 2, another target between 9.5 and
  // 10.5 at scale 1.
  if (!set_effect_option(in_from_unit, in_hit_rect, boss, type, x, y, scale)) {
    scale = boss ? 2.0f : 1.0f;
    const float half = boss ? 1.0f : 0.5f;
    x = in_hit_rect->center_x() + spread(half);
    y = in_hit_rect->center_y() + spread(half);
  }
  ns_particle::particle_mgr::instance().show_particle(type, x, y, 0.0f, scale);

  ns_sound::sound_enum::effect_type sound = ns_sound::sound_enum::effect_type::NONE;
  if (unit_mgr::instance().util_sound().find_hit_type(in_from_unit, nullptr, false, sound)) {
    if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance()) sounds->play_effect(sound, 0.5f, false);
  }
  // A ratio above 0 is what marks a critical. DRAGONS_CLAW skips only this mark; its floating
  // number keeps the CRITICAL style.
  if (in_skill_index != ns_skill::skill_enum::index::DRAGONS_CLAW && in_critical_ratio > 0.0f) {
    ns_effect::effect_mgr::instance().dispatch_make(ns_effect::effect_enum::type::CRITICAL, in_hit_rect->center_x(),
                                                    in_hit_rect->center_y(), in_hit_rect->width_half(),
                                                    in_hit_rect->height_half(), 0.0f, engine::vec2(1.0f, 1.0f),
                                                    nullptr, false);
  }
  if (in_from_unit && in_from_unit->is_berserker_mode()) ns_camera::camera_mgr::instance().shake(0.2f, 0.1f);
  return true;
}

// in_unit here is the attacker, not the target. The outputs are written only once a look is found,
// so a false answer leaves the caller's values as they were.
bool util_hurt::set_effect_option(unit* in_unit, const ns_rect::rect_center* in_hit_rect, bool in_is_boss,
                                  particle& out_particle_type, float& out_x, float& out_y, float& out_scale) const {
  if (!in_unit || !in_hit_rect || in_unit->unit_type() != unit_enum::unit_type::HERO) return false;
  static const hit_look berserker{particle::EXPLOSION_EXPL_02_03, false, 1.0f, 0.5f, 0.8f, 0.4f};
  const hit_look* look = in_unit->is_berserker_mode() ? &berserker : find_armor_look(in_unit->armor_index());
  if (!look) return false;
  out_particle_type = look->type;
  // With bottom 2 and top 7 a low look starts at 2 + 0.2 * 5 = 3, a centred one at the centre of
  // the box.
  const float base_y =
      look->is_low ? in_hit_rect->bottom() + 0.2f * (in_hit_rect->top() - in_hit_rect->bottom()) : in_hit_rect->center_y();
  const float half = in_is_boss ? look->spread_boss : look->spread_other;
  out_x = in_hit_rect->center_x() + spread(half);
  out_y = base_y + spread(half);
  const float scale = in_is_boss ? look->scale_boss : look->scale_other;
  // A negative scale, as in the moloch look, keeps the caller's value, which is 1 from
  // hurt_effect_internal, for bosses and others alike.
  if (scale >= 0.0f) out_scale = scale;
  return true;
}

bool util_hurt::hurt_effect_string(unit* in_unit, const number* in_damage, unit_enum::damage_type in_damage_type,
                                   ns_buff::buff_enum::index in_dps_buff_index, float in_critical_ratio) const {
  (void)in_dps_buff_index;
  if (!in_damage || !in_unit || !battle_mgr::instance().is_damage_enable()) return false;
  const unit_enum::damage_type style = in_critical_ratio > 0.0f ? unit_enum::damage_type::CRITICAL : in_damage_type;
  // Placed by the unit rather than the hit box, so a blow without a box can still show its number.
  return ns_effect::effect_mgr::instance().dispatch_make_damage_string(in_unit, style, in_damage->ToString(false));
}

bool util_hurt::hurt_effect(unit* in_unit, const number* in_damage, unit_enum::damage_type in_damage_type,
                            ns_skill::skill_enum::index in_skill_index, ns_buff::buff_enum::index in_dps_buff_index,
                            unit* in_from_unit, float in_critical_ratio, const ns_rect::rect_center* in_hit_rect) const {
  if (!in_unit) return false;
  engine::ref<unit> u(in_unit);
  hurt_effect_internal(in_unit, in_damage_type, in_skill_index, in_from_unit, in_critical_ratio, in_hit_rect);
  if (u) hurt_effect_string(u.get(), in_damage, in_damage_type, in_dps_buff_index, in_critical_ratio);
  return true;
}

// The damage only has to exist: its size is not used, and the gain per blow comes from
// get_gauge_add_value for the side.
bool util_hurt::add_berserker_gauge(unit* in_unit, const number* in_damage) const {
  if (!in_damage || !in_unit || in_unit->unit_type() != unit_enum::unit_type::HERO || in_unit->is_berserker_mode()) {
    return false;
  }
  const ns_team::team_enum::team_type team = in_unit->team();
  ns_berserker::berserker_cooltime_mgr& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team);
  if (mode.is_berserker_ing()) return false;
  ns_berserker::berserker_mode_mgr& mgr = ns_berserker::berserker_mode_mgr::instance();
  const int add = mgr.get_gauge_add_value(team);
  // -1 means no gain; letting it through would lower the gauge by one.
  if (add == -1) return false;
  mode.set_current_gauge(mode.current_gauge() + add);
  mgr.check_berserker_start(team, true);
  return true;
}

// Gives the same shield reaction as hurt, without dodge or damage. Only in_hurt_unit is used, and
// no main unit is looked up, so the caller has to pass the unit that holds the shield.
bool util_hurt::check_shield(unit* in_hurt_unit, unit* in_from_unit, const number* in_attack,
                             attack_type in_attack_type, float in_damage_add_ratio, bool in_is_enable_reflect) const {
  (void)in_from_unit, (void)in_attack, (void)in_attack_type, (void)in_damage_add_ratio, (void)in_is_enable_reflect;
  if (!in_hurt_unit || !in_hurt_unit->is_shield_ing()) return false;
  in_hurt_unit->buff_shield_hurt();
  return true;
}

}  // namespace ns_unit
