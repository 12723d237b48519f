// ns_unit::unit_model_rig: the model every unit uses: a skeletal model (ns_model::model_rig) on
// the unit's model object, played with the unit's fixed animation names and loop and blending
// choices, and translated into the unit-level events: "attack" and "skill" animation events
// become the hit and skill frames, completions of "attack"/"attack2", "skill", "death", "damage"
// and "appear" their own end events, any other completion the generic end. Only the entry last
// started reports, so a looping animation reports its first completion only. Owned by its unit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/rig_model/model_rig.h"
#include "src/model/battle/unit/unit_model_abstract.h"

namespace ns_unit {

class unit_model_rig : public unit_model_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_rig";

  static constexpr const char* ANI_IDLE = "idle";
  static constexpr const char* ANI_ATTACK = "attack";
  static constexpr const char* ANI_ATTACK2 = "attack2";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* ANI_HURT = "damage";
  static constexpr const char* ANI_DEAD = "death";
  static constexpr const char* ANI_WALK = "move";
  static constexpr const char* ANI_RUN = "run";
  static constexpr const char* ANI_DEFENSE = "defense";
  static constexpr const char* ANI_DEFENSE_READY = "defense_ready";
  static constexpr const char* ANI_SKILL_LOOP = "skill_loop";
  static constexpr const char* ANI_BOOM_READY = "boom_ready";
  static constexpr const char* ANI_DROP = "drop";
  static constexpr const char* ANI_APPEAR = "appear";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr const char* EVENT_SKILL = "skill";

  ~unit_model_rig() override;

  // Binds the skeletal model of the unit's model object and finds the bullet and hit bones;
  // without a model object an error is logged and nothing is bound.
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes, then disposes and drops the skeletal model.
  void dispose() override;

  bool set_color(engine::color in_color) override;
  bool set_alpha(float in_value) override;
  bool set_flip(bool in_is_flip) override;
  bool resume() override;
  bool stop() override;
  bool ani_start(std::string_view in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani) override;
  bool ani_idle(bool in_use_blending) override { return ani_start(ANI_IDLE, true, in_use_blending, false); }
  bool ani_dead() override { return ani_start(ANI_DEAD, false, true, false); }
  bool ani_walk() override { return ani_start(ANI_WALK, true, true, false); }
  bool ani_run() override { return ani_start(ANI_RUN, true, true, false); }
  bool ani_attack() override { return ani_start(ANI_ATTACK, false, true, true); }
  bool ani_attack2() override { return ani_start(ANI_ATTACK2, false, true, true); }
  bool ani_skill() override { return ani_start(ANI_SKILL, false, true, true); }
  bool ani_hurt() override { return ani_start(ANI_HURT, false, true, true); }
  bool ani_appear() override { return ani_start(ANI_APPEAR, false, false, false); }
  bool set_speed(float in_speed) override;
  pos_list get_bullet_pos_list() const override;
  pos_list get_skill_bullet_pos_list() const override;
  engine::vec2 get_hit_pos() const override;
  engine::vec2 get_skill_hit_pos() const override;
  bool has_ani(std::string_view in_name) const override;
  std::string current_ani_name() const override;
  bool is_normal_ani_ing() const override { return current_ani_name() == ANI_IDLE; }
  bool is_hurt_ani_ing() const override { return current_ani_name() == ANI_HURT; }
  bool is_skill_ani_ing() const override { return current_ani_name() == ANI_SKILL; }
  bool is_attack_ani_ing() const override {
    const std::string name = current_ani_name();
    return name == ANI_ATTACK || name == ANI_ATTACK2;
  }
  void set_sorting_order(int in_order) override;

  ns_model::model_rig* model() const { return model_.get(); }
  // The skeletal animation component; null without a model.
  engine::rig_animation* animation() const { return model_ ? model_->animation() : nullptr; }

  // The model's animation event and completion handlers.
  void onEvent(const std::string& in_event_name, int in_value);
  void onComplete(const std::string& in_ani_name);

 protected:
  friend class unit_model_abstract;
  explicit unit_model_rig(unit* in_unit) : unit_model_abstract(in_unit) {}

 private:
  bool init_model(engine::game_object* in_obj);
  bool init_bullet_bone_list();
  bool init_skill_bullet_bone_list();
  bool init_hit_bone();
  bool init_skill_hit_bone();
  // The names of the bones "<prefix>1" .. "<prefix>5" the skeleton has, in that order.
  std::vector<std::string> find_bone_names(std::string_view in_prefix) const;
  pos_list bone_pos_list(const std::vector<std::string>& in_bones) const;
  engine::vec2 bone_pos(const std::string& in_bone) const;

  std::unique_ptr<ns_model::model_rig> model_;
  // Bones are kept by name and found again on use, so a rebound skeleton is never read stale.
  std::vector<std::string> bullet_bone_list_;
  std::vector<std::string> skill_bullet_bone_list_;
  std::string hit_bone_;
  std::string skill_hit_bone_;
};

}  // namespace ns_unit
