// ns_unit::unit_model_sprite: the flat-picture model a unit could use in place of a skeleton: the
// sprite renderer of the unit's model object, which only turns (a horizontal flip). It plays
// nothing, tints nothing and has no bones: every other operation answers false, none or (0, 0).
// Owned by its unit like the skeletal model.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "src/model/battle/unit/unit_model_abstract.h"

namespace ns_unit {

class unit_model_sprite : public unit_model_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_sprite";

  // Keeps the sprite renderer of the unit's model object; without a model object an error is
  // logged and nothing is kept.
  void init() override;

  engine::sprite_renderer* renderer() const { return renderer_.get(); }

  bool set_color(engine::color in_color) override {
    (void)in_color;
    return false;
  }
  bool set_alpha(float in_value) override {
    (void)in_value;
    return false;
  }
  // The renderer's horizontal flip; false without a renderer.
  bool set_flip(bool in_is_flip) override;
  bool resume() override { return false; }
  bool stop() override { return false; }
  bool ani_start(std::string_view in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani) override {
    (void)in_name, (void)in_is_loop, (void)in_use_blending, (void)in_not_blend_same_ani;
    return false;
  }
  bool ani_idle(bool in_use_blending) override {
    (void)in_use_blending;
    return false;
  }
  bool ani_dead() override { return false; }
  bool ani_walk() override { return false; }
  bool ani_run() override { return false; }
  bool ani_attack() override { return false; }
  bool ani_attack2() override { return false; }
  bool ani_skill() override { return false; }
  bool ani_hurt() override { return false; }
  bool ani_appear() override { return false; }
  bool set_speed(float in_speed) override {
    (void)in_speed;
    return false;
  }
  pos_list get_bullet_pos_list() const override { return nullptr; }
  pos_list get_skill_bullet_pos_list() const override { return nullptr; }
  engine::vec2 get_hit_pos() const override { return {}; }
  engine::vec2 get_skill_hit_pos() const override { return {}; }

 protected:
  friend class unit_model_abstract;
  explicit unit_model_sprite(unit* in_unit) : unit_model_abstract(in_unit) {}

 private:
  engine::ref<engine::sprite_renderer> renderer_;
};

}  // namespace ns_unit
