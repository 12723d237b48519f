// ns_skill_obj::skill_obj_mono_rig: an animated skill object: the template's model child plays
// the one animation "normal" once; its "skill" events apply the effect (an event of value above
// 0 lets the next one apply it again) and its end completes the object. The template's marker
// box is read once, at the first init, and the model is laid so that the presentation row's
// anchor point of the box sits at the object's origin.
#pragma once

#include <string>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/rig_model/model_rig_box.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mono.h"

namespace ns_skill_obj {

class skill_obj_mono_rig : public skill_obj_mono {
 public:
  static constexpr const char* TAG = "skill_obj.skill_obj_mono_rig";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* EVENT_SKILL = "skill";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  // The template's wiring.
  void set_model_obj(engine::game_object* in_obj) { model_obj_ = in_obj; }
  void set_rect_collider(engine::box_collider_2d* in_collider) { rect_collider_ = in_collider; }

  // Binds the use, then (first time) the model and the box, lays the model, listens to it.
  bool init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
            std::shared_ptr<const skill_obj_info> in_info, int in_target_index) override;
  bool init_model();
  bool set_rect();
  bool reset_model_pos(ANCHOR_PRESET in_anchor);
  // False without model; else resumed, the skill's sound and "normal" once.
  bool play() override;
  // Hidden and its model stopped.
  bool hide() override;
  bool stop();
  bool resume();
  bool set_flip(bool in_is_flip);

  void onEvent(const std::string& in_event_name, int in_value);
  void onComplete(const std::string& in_ani_name);

  ns_model::model_rig* model() const { return box_.model(); }
  const ns_rect::rect_center& rect() const { return box_.rect(); }
  engine::game_object* model_obj() const { return model_obj_.get(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  skill_obj_mono_rig() = default;

 private:
  engine::ref<engine::game_object> model_obj_;
  engine::ref<engine::box_collider_2d> rect_collider_;
  ns_model::model_rig_box box_;
  bool did_init_model_ = false;
};

}  // namespace ns_skill_obj
