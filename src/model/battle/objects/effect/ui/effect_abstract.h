// ns_effect::effect_abstract: one skeletal effect object, the component on the root of an effect
// template ("prefab/effect/{0}"). The template wires model_obj (a child whose skeletal animation
// has "normal") and rect_collider (a child box giving the effect's own rectangle, read and
// destroyed when the effect wakes). An effect plays "normal" and, unless it loops, becomes
// invisible and raises event_complete when "normal" ends; its list then pools it. Animations
// run on the scaled clock. Never destroyed by its list: it lives until its scene goes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/rig_model/model_rig_box.h"
#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"
#include "src/framework/core/rect_center.h"

namespace ns_effect {

class effect_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "effect.effect_abstract";
  static constexpr const char* ANI_NORMAL = "normal";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  using delegate_complete = void(effect_abstract* in_item);
  // A non-looping effect's "normal" has ended.
  ns_custom::event<delegate_complete> event_complete;

  // Template wiring.
  void set_model_obj(engine::game_object* in_obj) { model_obj_ = in_obj; }
  void set_rect_collider(engine::box_collider_2d* in_collider) { rect_collider_ = in_collider; }
  engine::game_object* model_obj() const { return model_obj_.get(); }
  ns_model::model_rig* model() const { return box_.model(); }

  effect_enum::type type() const { return type_; }
  void set_type(effect_enum::type in_type) { type_ = in_type; }
  const ns_rect::rect_center& rect() const { return box_.rect(); }
  bool is_loop() const { return is_loop_; }

  // Lays the model so that that point of the effect's own rectangle is the object's origin;
  // false without model object or rectangle.
  bool reset_model_pos(ANCHOR_PRESET in_anchor) { return box_.reset_model_pos(in_anchor); }
  // Visible and "normal" from its start (mixed from another animation, not from itself).
  bool show(bool in_is_loop);
  // Model frozen, invisible.
  bool hide();
  bool dispatch_complete() { return event_complete.raise(this); }
  bool play_ani(std::string_view in_name, bool in_is_loop);
  bool resume_ani();
  bool stop_ani();

  bool is_same_index(int in_index) const override { return static_cast<int>(type_) == in_index; }
  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override;
  // A new model wrapper bound to model_obj, its renderer settings reset; false without it.
  bool init_model() { return box_.init_model(model_obj_.get()); }
  bool set_rect() { return box_.take_rect(rect_collider_.get()); }
  void onComplete(const std::string& in_ani_name);

 private:
  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider_2d> rect_collider_;
  ns_model::model_rig_box box_;
  effect_enum::type type_ = effect_enum::type::NONE;
  bool is_loop_ = false;
};

}  // namespace ns_effect
