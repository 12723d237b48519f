// ns_unit::unit_model_abstract: what a unit asks of its model: the named animations, colour,
// alpha, flip, speed, the bone positions projectiles leave from and hits land on, and the model's
// moments as unit-level events (the hit frame of an attack, the skill frame, and the end of the
// attack, skill, death, hurt, appear and every other animation). Owned by its unit, made at the
// unit's first init (make: construct, then init and add_event) and disposed with it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/framework/core/custom_callback.h"
#include "src/framework/core/event.h"

namespace ns_unit {

class unit;

class unit_model_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_abstract";

  using pos_list = std::shared_ptr<std::vector<engine::vec2>>;
  using delegate_attack = void(const pos_list& in_bullet_pos_list, bool in_is_critical);
  using delegate_none = void();
  using delegate_skill = void(int in_value);
  using delegate_ani_end = void(const std::string& in_ani_name);

  ns_custom::event<delegate_attack> event_attack;
  ns_custom::event<delegate_none> event_attack_ani_end;
  ns_custom::event<delegate_skill> event_skill;
  ns_custom::event<delegate_none> event_skill_ani_end;
  ns_custom::event<delegate_none> event_dead_ani_end;
  ns_custom::event<delegate_none> event_hurt_ani_end;
  ns_custom::event<delegate_none> event_appear_ani_end;
  ns_custom::event<delegate_ani_end> event_ani_end;

  // A model of kind T for the unit, made ready: constructed, then init and add_event.
  template <class T>
  static std::unique_ptr<T> make(unit* in_unit) {
    auto made = std::unique_ptr<T>(new T(in_unit));
    made->init();
    made->add_event();
    return made;
  }

  unit* get_unit() const { return unit_.get(); }

  virtual bool set_color(engine::color in_color) = 0;
  virtual bool set_alpha(float in_value) = 0;
  virtual bool set_flip(bool in_is_flip) = 0;
  virtual bool resume() = 0;
  virtual bool stop() = 0;
  virtual bool ani_start(std::string_view in_name, bool in_is_loop, bool in_use_blending,
                         bool in_not_blend_same_ani) = 0;
  virtual bool ani_idle(bool in_use_blending) = 0;
  virtual bool ani_dead() = 0;
  virtual bool ani_walk() = 0;
  virtual bool ani_run() = 0;
  virtual bool ani_attack() = 0;
  virtual bool ani_attack2() = 0;
  virtual bool ani_skill() = 0;
  virtual bool ani_hurt() = 0;
  virtual bool ani_appear() = 0;
  virtual bool set_speed(float in_speed) = 0;
  virtual pos_list get_bullet_pos_list() const = 0;
  virtual pos_list get_skill_bullet_pos_list() const = 0;
  virtual engine::vec2 get_hit_pos() const = 0;
  virtual engine::vec2 get_skill_hit_pos() const = 0;
  virtual bool has_ani(std::string_view in_name) const {
    (void)in_name;
    return false;
  }
  virtual std::string current_ani_name() const { return {}; }
  virtual bool is_normal_ani_ing() const { return false; }
  virtual bool is_hurt_ani_ing() const { return false; }
  virtual bool is_skill_ani_ing() const { return false; }
  virtual bool is_attack_ani_ing() const { return false; }
  virtual void set_sorting_order(int in_order) { (void)in_order; }

  // Raisers; false when nobody listens (and for an empty animation name).
  bool dispatch_attack(const pos_list& in_list, bool in_is_critical) { return event_attack.raise(in_list, in_is_critical); }
  bool dispatch_attack_ani_end() { return event_attack_ani_end.raise(); }
  bool dispatch_skill(int in_value) { return event_skill.raise(in_value); }
  bool dispatch_skill_ani_end() { return event_skill_ani_end.raise(); }
  bool dispatch_dead_ani_end() { return event_dead_ani_end.raise(); }
  bool dispatch_hurt_ani_end() { return event_hurt_ani_end.raise(); }
  bool dispatch_appear_ani_end() { return event_appear_ani_end.raise(); }
  bool dispatch_ani_end(const std::string& in_ani_name) {
    return !in_ani_name.empty() && event_ani_end.raise(in_ani_name);
  }

 protected:
  explicit unit_model_abstract(unit* in_unit);

 private:
  engine::ref<unit> unit_;
};

}  // namespace ns_unit
