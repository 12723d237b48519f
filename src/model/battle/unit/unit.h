// ns_unit::unit: the battle actor, the component on the root object of every unit's template;
// the unit kinds (hero, soldier, monster, game object) derive from it and every other battle part
// talks to a unit only through it. It keeps little state itself: its brain holds the record,
// state machine, stats, cooldowns, attack and skill slot objects and HP/MP; the unit owns the
// presentation (skeletal model wrapper, in-scene UI with health bar and buff icons, sub-equipment)
// and borrows its model object and anchors from its template. Its operations forward to these,
// turn model and cooldown events into state changes, and give the kinds a fixed set of virtual
// hooks. Life cycle: init (first making, or reuse from the pool), reset before each battle use,
// per-frame update_brain from its team, dispose on destruction. Every operation tolerates a
// missing brain, record, model or UI and answers false, null, -1 or its listed default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/model/battle/objects/equipment_sub_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/brain_abstract.h"
#include "src/model/battle/unit/unit_data.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/model/battle/unit/unit_model_abstract.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/pool_item.h"
#include "src/framework/core/rect.h"
#include "src/framework/core/rect_center.h"

namespace engine {
class material;
class shader;
}  // namespace engine

namespace ns_buff {
class buff_abstract;
}  // namespace ns_buff

namespace ns_equipment_sub {
class equipment_sub_list;
}  // namespace ns_equipment_sub

namespace ns_unit {

class hp_gauge;
class ui_scene;
class unit_model_obj;
class unit_model_rig;
class unit_revival_data;
class util_cooltime;

class unit : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_unit.unit";

  using number = lib_infinity_number::infinity_number;
  using team_type = ns_team::team_enum::team_type;
  using state_type = unit_enum::state_type;
  using cooltime_type = ns_cooltime::cooltime_enum::type;
  using pos_list = unit_model_abstract::pos_list;

  unit();
  ~unit() override;

  // --- Template references (what the editor sets on the template) ---
  void set_model_obj(unit_model_obj* in_model_obj);
  // The model object's resting x when the unit faces its default way, and when flipped.
  void set_model_pos_x(float in_model_pos_x, float in_model_pos_x_flip) {
    model_pos_x_ = in_model_pos_x;
    model_pos_x_flip_ = in_model_pos_x_flip;
  }
  void set_hp_gauge(hp_gauge* in_hp_gauge);
  hp_gauge* get_hp_gauge() const { return hp_gauge_.get(); }

  // --- Life cycle ---
  // First making (in_is_reuse false): refused for no record, or for a unit whose record says it
  // was initialised; makes the brain, model wrapper, UI, anchors and cooldown utility. Reuse
  // from the pool keeps all of those (and the subscriptions) and only needs a brain. Both paths
  // take the make record's base fields into the record, let the brain read the unit, and mark
  // the record initialised.
  virtual bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse);
  // Makes a unit brain when there is none.
  virtual bool init_brain();
  // A new skeletal model wrapper when there is none.
  bool init_model();
  // Hands the model object its two resting x values; false without model object.
  bool init_model_obj();
  bool init_equipment_sub_list();
  bool init_ui();
  // Reads the six anchors from their marker children (each destroyed afterwards); true.
  bool set_pos_info();
  // A marker child's local (x, y), its object destroyed; (0, 0) without the child.
  engine::vec2 get_pos_info(std::string_view in_name);
  bool set_base_info(const unit_make_data* in_make_data);
  bool set_base_info_after_revival(const unit_revival_data* in_revival_data);
  void set_did_init(bool in_value);
  void set_did_reset(bool in_value);
  // The brain's attack object and skill slot objects; false without brain.
  bool init_after();
  // Makes the unit ready for battle (facing, model, cooldowns, buffs, HP, record, stats, attack
  // cooldown, timed life, skill and ability cooldowns); TRANSFORM keeps cooldowns, buffs and HP.
  // False without brain or record, or when the stats cannot be reset.
  virtual bool reset(bool in_need_reset_detail, unit_enum::make_type in_make_type);
  // The per-frame drive; false without brain.
  bool update_brain(float in_elapsed, bool in_need_update_cooltime);
  brain_abstract::state_ptr get_state(state_type in_state_type) const;
  // A revival never brings a unit back; false.
  virtual bool revival(const unit_revival_data* in_revival_data, bool in_is_dispatch);
  // Subscribes once to the model, cooldown and model-object events.
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes, stops the tweens, destroys the model object, disposes UI, sub-equipment,
  // model and brain; a second dispose finds nothing.
  void dispose() override;
  bool dispose_model_obj();
  bool kill_tween();
  // Nobody listens for a unit's load: true.
  bool dispatch_loaded() const { return true; }

  // --- Record ---
  brain_abstract* brain() const { return brain_.get(); }
  unit_data* data() const;
  bool did_init() const;
  bool did_reset() const;
  int id() const;
  unit_enum::unit_type unit_type() const;
  int index() const;
  team_type team() const;
  void set_team(team_type in_value);
  unit_enum::make_type make_type() const;
  int maker_id() const;
  int unit_sub_type() const;
  std::int64_t lv() const;
  std::int64_t awakening_lv() const;
  int name_sub_type() const;
  float range() const;
  unit_enum::range_type range_type() const;
  unit_enum::pos_type pos_type() const;
  int target_id() const;
  unit_enum::dir target_dir() const;
  state_type basic_state() const;
  int select_skill_slot() const;
  void set_select_skill_slot(int in_value);
  int reserved_select_skill_slot() const;
  void set_reserved_select_skill_slot(int in_value);
  std::shared_ptr<unit_skill_data> select_skill_data() const;
  ns_property::property_enum::index property_attack() const;
  ns_property::property_enum::index property_defense() const;
  bool did_use_skill() const;
  void set_did_use_skill(bool in_value);
  bool did_move_real() const;
  void set_did_move_real(bool in_value);
  bool is_tuto_ing() const;
  void set_is_tuto_ing(bool in_value);

  // --- From the brain ---
  unit_stat* stat() const;
  ns_ability::ability_container* ability_data() const;
  unit_attack_abstract* unit_attack() const;
  const std::string& unit_name() const;
  state_type current_state_type() const;
  float move_vel() const;
  bool is_critical() const;
  int berserker_buff_id() const;
  void set_berserker_buff_id(int in_value);

  // --- Presentation ---
  unit_model_obj* model_obj() const { return model_obj_.get(); }
  engine::transform* model_obj_transform() const;
  unit_model_abstract* model() const { return model_.get(); }
  ui_scene* ui() const { return ui_.get(); }
  ns_equipment_sub::equipment_sub_list* equipment_sub_list() const { return equipment_sub_list_.get(); }
  util_cooltime* get_util_cooltime() const { return util_cooltime_.get(); }
  // The unit's scene object is active.
  bool is_visible() const { return game_obj().active_self(); }
  // Fixed answers no kind changes.
  float model_scale() const { return 0.0f; }
  void set_model_scale(float in_value) { (void)in_value; }
  float model_offset_x() const { return 0.0f; }
  bool is_enable_tint_ani() const { return false; }
  float show_alpha() const { return 1.0f; }
  bool is_teleport_ing() const { return false; }
  bool is_bleeding() const { return false; }
  bool is_stun_attack() const { return false; }
  bool is_poison_attack() const { return false; }

  // --- Kind hooks ---
  bool is_same_index(int in_index) const override {
    (void)in_index;
    return false;
  }
  engine::game_object* get_game_obj() override { return &game_obj(); }
  // Tells the unit registry's tutorial an attack happened; true.
  virtual bool do_after_attack();
  // True while alive.
  virtual bool do_after_hurt(unit* in_from);
  virtual bool refresh_berserker() { return false; }
  virtual bool refresh_skin() { return false; }
  // The record's range back to 0; true.
  virtual bool reset_range();
  // The kind's own stats; false ends the reset.
  virtual bool reset_stat() = 0;
  virtual bool check_use_character_unique_ability() { return false; }
  virtual bool print_stat() { return false; }
  // Uses skills by itself: every side but the raid's third.
  virtual bool is_skill_auto() const;
  virtual bool is_boss() const { return false; }
  virtual engine::color default_color() const { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  // Shows in-game skill buttons (heroes and soldiers of the player).
  virtual bool is_ingame_ui_enable() const { return false; }
  // The unit is in berserker form (only the hero has one).
  virtual bool is_berserker_unit() const { return false; }
  // The armour the unit wears (only the hero wears one); -1 for none.
  virtual int armor_index() const { return -1; }
  // Takes its attack and defence elements from its side's roster (only the hero does); false.
  virtual bool set_property() { return false; }

  // --- Placement and facing ---
  // Local position (the unit's feet); writing y also writes z, so lower units draw in front.
  engine::vec3 position() const { return transform().local_position(); }
  void set_position(engine::vec3 in_value) { transform().set_local_position(in_value); }
  float x() const { return transform().local_position().x; }
  float y() const { return transform().local_position().y; }
  float z() const { return transform().local_position().z; }
  void set_x(float in_value);
  void set_y(float in_value);
  void set_z(float in_value);
  // A uniform local scale (0 for a negative value).
  void set_scale(float in_value);
  // In the raid, the scale of the unit's row (set as (s, s, 0)); false elsewhere.
  bool refresh_scale();
  // The row scale: 0.8 on the bottom row down to 0.4 on the top row in the raid; 1 for a boss
  // and outside the raid.
  float calc_scale(float in_pos_y) const;
  // Turns the unit; it is flipped visually (model, model object, gauge) only on a reset or when
  // it can walk. False when already facing that way or without record.
  bool set_dir(unit_enum::dir in_dir, bool in_is_reset);
  // RIGHT for MY_TEAM and OTHER_TEAM, LEFT otherwise.
  bool reset_dir();
  bool set_model_dir(bool in_is_flip);
  bool set_model_obj_pos_x(bool in_is_flip);
  bool set_hp_gauge_pos(bool in_is_flip);
  bool model_move(float in_x, float in_y, float in_duration, state_type in_state_after_move, bool in_is_force);
  // The unit takes over its model object's displacement and the model object returns to rest.
  bool model_obj_pos_reset();
  void onModelObjPosReset() { model_obj_pos_reset(); }

  // --- Geometry ---
  // The body box markers "rect", "rect_left", "rect_flip" and "rect_left_flip" (direct children
  // carrying a box collider) read into the record, and for kinds that can be hit also "rect_hit"
  // and "rect_hit_flip"; each marker object is destroyed. False before init.
  bool set_rect();
  // The box of a direct child marker of that name, whose object is then destroyed; nullopt
  // when there is none.
  std::optional<ns_rect::rect_center> get_rect(std::string_view in_name);
  // The body box relative to the unit's position, for the current facing; nullopt before init
  // or without a body marker.
  std::optional<ns_rect::rect_center> rect_using_collider() const;
  // Body size for the current facing; 0 without a body box.
  float width() const;
  float height() const;
  float width_half() const { return width() * 0.5f; }
  float height_half() const { return height() * 0.5f; }
  float width_left() const;
  float width_right() const;
  // The body's extent on the side the unit faces, and on the other side.
  float width_half_using_dir() const;
  float width_half_using_dir_inverse() const;
  float center_x() const { return x(); }
  float center_y() const { return y() + height_half(); }
  float left() const { return x() - width_left(); }
  float right() const { return x() + width_right(); }
  float top() const { return y() + height(); }
  float bottom() const { return y(); }
  // The body's edges; the same object, updated on every read.
  const ns_rect::rect& rect();
  // The hit area in world space for the current facing; a kind without hit box is hit on its
  // body box. nullopt before init.
  std::optional<ns_rect::rect_center> rect_hit() const;
  engine::vec2 damage_pos() const;
  engine::vec2 damage_string_pos() const;
  engine::vec2 get_hit_pos() const;
  engine::vec2 get_skill_hit_pos() const;
  pos_list get_bullet_pos_list() const;
  pos_list get_skill_bullet_pos_list() const;

  // --- Hit points and mana ---
  const number* hp() const;
  const number* max_hp() const;
  bool is_max_hp() const;
  bool reset_hp();
  // False for none, a dead unit or a unit at max HP; otherwise HP rises (to at most max HP).
  bool add_hp(const number* in_value);
  // Takes HP off through the brain; the hit rules refresh the gauge.
  virtual bool sub_hp(const number* in_value);
  // The unit's own bar shows HP over max HP (or the boss gauge is told); false without UI.
  virtual bool refresh_hp_gauge();
  // A boss of the enemy side outside PvP uses the battle HUD's boss gauge.
  bool is_boss_gauge_using() const;
  // Hands the template's bar to the UI with its side's look (nothing for the boss gauge).
  bool init_hp_gauge();
  bool set_hp_gauge_visible(bool in_is_visible);
  int mp() const;
  void set_mp(int in_value);
  int max_mp() const;
  bool is_max_mp() const;
  bool reset_mp();
  bool add_mp(int in_value);
  bool sub_mp(int in_value);
  virtual bool has_mp(int in_slot) const {
    (void)in_slot;
    return true;
  }
  virtual bool is_proper_hero_skill(int in_slot) const {
    (void)in_slot;
    return true;
  }
  virtual bool refresh_mp_gauge() { return false; }

  // --- Cooldowns ---
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force);
  bool is_exist_cooltime(cooltime_type in_type) const;
  std::optional<std::vector<int>> remove_cooltime(cooltime_type in_type);
  float get_remain_cooltime(cooltime_type in_type) const;
  bool reset_cooltime();
  // Advance the cooldowns (all of them, or only the buffs) when this frame's update allows.
  bool update_cooltime(float in_elapsed, cooltime_type in_type);
  bool update_cooltime_buff(float in_elapsed);
  bool add_skill_waiting_cooltime(int in_slot, float in_time);
  virtual int add_skill_cooltime(int in_slot, float in_cooltime);
  float get_skill_cooltime(int in_slot) const;
  bool remove_skill_cooltime(int in_slot);
  bool is_skill_cooltime_ok(int in_slot) const;
  bool add_skill_cooltime_all();
  float get_skill_remain_cooltime(int in_slot) const;
  // A LIVE cooldown of the record's life span when that is above 0.
  bool check_add_live_cooltime();
  bool check_add_revival_skill_cooltime() { return false; }
  // The cooldowns of the unit's abilities (none for the raid's third side).
  bool add_ability_cooltime(bool in_is_first);
  bool check_add_ability_cooltime(const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_first);
  // A time stop, shock or stun cooldown is held; a dazzle; a flattening; a shield; berserker.
  bool is_stun_ing() const;
  bool is_dazzle_ing() const;
  bool is_flat_ing() const;
  bool is_shield_ing() const;
  bool is_berserker_cooltime_exist() const;
  bool is_berserker_mode() const;
  // What the cooldown set's events do to the unit.
  virtual void onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list);
  virtual void onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id);
  virtual void onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id);

  // --- Buffs ---
  // The icon of the buff on the unit's buff list and, when that succeeds, the buff circle
  // under the unit; false without UI or when the list cannot show it.
  virtual bool buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio);
  // Hides the icon and then the circle; false when the list has no such icon.
  virtual bool buff_hide(ns_buff::buff_enum::index in_buff_index);
  ns_buff::buff_abstract* buff_get(ns_buff::buff_enum::index in_buff_index) const;
  bool buff_shield_hurt();
  // Shows again the icon of every buff cooldown still held; true when there was one.
  bool refresh_buff_show();
  // The stat buffs cleared (the team-wide ones kept) and every icon back to the pool; false
  // without brain, UI or stats.
  bool reset_buff();
  // Undoes the buff instance of a cooldown that ended; its icon goes once no such cooldown is
  // left.
  bool buff_end(cooltime_type in_cooltime_type, int in_cooltime_id);
  // Cures a buff early: every cooldown of it removed and undone, the icon hidden.
  bool recover_status(ns_buff::buff_enum::index in_buff_index);
  bool stun() { return false; }
  // One damage-over-time tick of the source kept under that cooldown id.
  bool hurt_using_dps(int in_cooltime_id);

  // --- Sub-equipment ---
  // Rebuilds the add-ons from the unit's abilities: every add-on back to the pool, then each kind
  // in index order whose granting ability the unit holds and may use now; true. No ability links
  // to an add-on yet, so the rebuild leaves the unit without add-ons.
  bool refresh_equipment_sub();
  // One kind: the ability linked to it, the unit's numbers of that ability, and when that ability
  // may be used now the add-on with those numbers; false when any of them is missing or refused.
  bool refresh_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index);
  // Adds the add-on with the given ability numbers; false without sub-equipment list or when
  // the list refuses it.
  bool refresh_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index,
                             const ns_ability::ability_stat_data* in_ability_stat_data);
  // Every add-on hidden and back to the shared pool; false without sub-equipment list.
  bool reset_equipment_sub();
  // Readies the skill of that sub-equipment; false without sub-equipment list or such an item.
  bool ready_skill_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index);

  // --- Attack, target and skills ---
  // The attack object starts an attack on the target.
  bool attack(unit* in_target, bool in_is_multi_enable);
  // Joins a target to the attack in progress and fires at once.
  bool attack_during_attack_ing(unit* in_target);
  void onAttack(const pos_list& in_bullet_pos_list, bool in_is_critical);
  void onAttackAniEnd();
  bool attack_target_reset();
  bool attack_state_end();
  // The next attack goes without waiting for the attack cooldown.
  bool attack_force();
  bool add_attack_cooltime();
  // An attack interval of 0.1 s or more and no ATTACK cooldown held.
  bool is_attack_cooltime_ok() const;
  bool check_start_attack_make();
  bool reset_unit_attack();
  // The ATTACK stat's current value; null for no target or without stats.
  virtual std::shared_ptr<number> calc_atk(const unit* in_target) const;
  // Takes a target that can be hit (its id into the record); clears the target otherwise.
  virtual bool set_attack_target(unit* in_target);
  void reset_target();
  // The side whose opponents the unit searches: its own, turned round under DAZZLE_ATTACK.
  team_type team_for_find_target() const;
  unit_skill_abstract* get_unit_skill(int in_slot) const;
  bool refresh_target_unit_skill(int in_slot);
  bool reset_unit_skill(int in_slot);
  bool reset_unit_skill_all();
  bool reset_max_use_skill_count();
  // The slot's skill may be used now.
  virtual bool is_skill_use_enable(int in_slot) const;
  virtual bool set_state_skill(int in_slot);
  // Tries the slot's skill, or retries it later.
  bool check_use_skill(int in_slot, bool in_is_auto);
  bool check_use_skill_auto();
  // Fires the slot's skill; false when no skill effect can be made for it.
  bool use_skill(int in_slot);
  void onSkill(int in_value);
  void onSkillAniEnd();
  bool dispatch_skill_cooltime_set(int in_slot, float in_time);

  // --- State requests ---
  bool set_state(state_type in_state, state_type in_check_current_state);
  bool set_state_idle();
  bool set_state_idle_cooltime();
  bool set_state_appear();
  bool set_state_stun();
  bool set_state_dazzle();
  bool set_state_flat();
  bool set_state_move(bool in_is_force);
  // Refused for a dead unit or while a hurt animation plays; a stunned unit goes to STUN, a
  // dazzled one to DAZZLE; answers true once asked, whatever the machine said.
  bool set_state_move_internal(state_type in_state);
  bool set_state_attack();
  bool set_state_dead();
  bool set_state_dead_ani();
  // HURT for a unit that can be hit and is not stunned; unless forced, not during a skill or
  // while flattened; replays the hurt animation when one plays.
  bool set_state_hurt(bool in_is_force);
  // IDLE_COOLTIME or MOVE by the record's basic state; false for any other (IDLE, NONE).
  bool set_basic_state();
  // Stores the basic state (IDLE for a unit that cannot walk), shows the model object and,
  // when asked, goes to APPEAR (only from a state that allows actions unless forced).
  bool reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force);
  // Reset done, visible and alive.
  bool is_hurt_enable() const;
  bool is_dead() const;
  // HP to 0, the before-death abilities, the gauge hidden, then DEAD (direct) or DEAD_ANI.
  bool dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
            unit_enum::dead_reason in_reason);
  void onDeadAniEnd();
  void onHurtAniEnd();
  void onAppearAniEnd();

  // --- Model facade ---
  bool ani_idle(bool in_is_force, bool in_use_blending);
  virtual bool ani_walk();
  bool ani_run();
  bool ani_appear();
  virtual bool ani_skill();
  bool ani_hurt();
  bool ani_dead();
  bool ani_attack_start(bool in_is_critical);
  bool ani_attack_start_tuto();
  bool ani_skill_tuto();
  bool ani_using_name(std::string_view in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  bool ani_resume();
  bool ani_stop();
  bool show(bool in_is_use_tween);
  bool ani_after_show();
  bool hide(bool in_is_use_tween);
  bool model_show();
  bool model_hide();
  bool model_tween_scale(engine::vec3 in_scale, float in_duration);
  bool show_bubble_msg(int in_type) {
    (void)in_type;
    return false;
  }
  bool set_model_color(engine::color in_color);
  bool set_model_alpha(float in_value);
  bool reset_model();
  bool reset_model_obj();
  bool reset_model_scale() { return false; }
  // The red hit flash for 0.07 s; false while it runs or for a vorun.
  bool set_twinkle();
  bool reset_twinkle();
  // The material of the model object's renderer (this unit's own copy); null without model
  // object or renderer.
  engine::material* material() const;
  // The material's colour; white without one.
  engine::color color() const;
  void set_color(engine::color in_color);
  // False for no shader, or without model object, renderer or material.
  bool set_shader(std::shared_ptr<const engine::shader> in_shader);
  bool set_sorting_order(int in_value);
  // Animation speed from the attack-speed buffs (a hero: 6 in berserker mode, else 2).
  bool refresh_model_speed();
  // Names the scene object, the ability container and the stat set; true.
  bool name_set(const std::string& in_name);
  bool has_appear_ani() const;
  bool is_hurt_ani_ing() const;
  bool is_skill_ani_ing() const;
  bool is_attack_ani_ing() const;
  bool is_normal_ani_ing() const;
  bool is_ani_ing() const { return is_hurt_ani_ing() || is_skill_ani_ing() || is_attack_ani_ing(); }
  void onAniEnd(const std::string& in_ani_name);

 protected:
  // Makes the brain of kind T for this unit (the hero's init_brain uses its own kind).
  template <class T>
  void make_brain() {
    brain_ = brain_abstract::make<T>(this);
  }

 private:
  bool is_alive_for_ani() const { return brain_ && !is_dead(); }

  engine::ref<unit_model_obj> model_obj_;
  float model_pos_x_ = 0.0f;
  float model_pos_x_flip_ = 0.0f;
  engine::ref<hp_gauge> hp_gauge_;
  engine::vec2 damage_pos_{};
  engine::vec2 damage_pos_flip_{};
  engine::vec2 damage_string_pos_{};
  engine::vec2 damage_string_pos_flip_{};
  engine::vec2 hp_gauge_pos_{};
  engine::vec2 hp_gauge_pos_flip_{};
  std::unique_ptr<ui_scene> ui_;
  std::unique_ptr<unit_model_abstract> model_;
  std::unique_ptr<ns_equipment_sub::equipment_sub_list> equipment_sub_list_;
  // Shared so that a frame step keeps the brain alive if the unit is disposed meanwhile.
  std::shared_ptr<brain_abstract> brain_;
  std::optional<ns_rect::rect> rect_;
  std::unique_ptr<util_cooltime> util_cooltime_;
  // The cooldown set add_event subscribed to; the unit unsubscribes from that one even when its
  // brain no longer serves it.
  std::weak_ptr<ns_cooltime::cooltime> subscribed_cooltime_;
  // The model object add_event subscribed to.
  engine::ref<unit_model_obj> subscribed_model_obj_;
};

}  // namespace ns_unit
