// ns_equipment_sub::equipment_sub_model: the skeletal model of one add-on, on the add-on's own
// object: it plays "normal" looping and "skill" once, raises event_skill at the animation's "skill"
// event and event_skill_ani_end when "skill" completes, and gives the world positions of the bones
// "bullet1" to "bullet5" that exist, in that order. Owned by its add-on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/core/custom_callback.h"
#include "src/framework/core/event.h"

namespace ns_equipment_sub {

class equipment_sub_model : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_model";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr int BULLET_BONE_MAX = 5;

  using delegate_skill = void(int in_value);
  using delegate_skill_ani_end = void();
  ns_custom::event<delegate_skill> event_skill;
  ns_custom::event<delegate_skill_ani_end> event_skill_ani_end;

  explicit equipment_sub_model(engine::game_object* in_obj);
  void init() override {}
  ~equipment_sub_model() override;

  bool init_model(engine::game_object* in_obj);
  bool init_bullet_bone_list();
  // With blending, not blending into the same animation; false unbound or for an empty name.
  bool play(std::string_view in_name, bool in_is_loop);
  bool ani_normal() { return play(ANI_NORMAL, true); }
  bool ani_skill() { return play(ANI_SKILL, false); }
  bool stop();
  bool resume();
  // Null without a bound skeleton or without bullet bones.
  std::unique_ptr<std::vector<engine::vec2>> get_bullet_pos_list() const;
  bool dispatch_skill(int in_value) { return event_skill.raise(in_value); }
  bool dispatch_skill_ani_end() { return event_skill_ani_end.raise(); }

  const std::vector<std::string>& bullet_bone_list() const { return bullet_bone_list_; }
  ns_model::model_rig* model() { return bound_ ? &model_ : nullptr; }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 private:
  void onEvent(const std::string& in_event_name, int in_value);
  void onComplete(const std::string& in_ani_name);

  ns_model::model_rig model_;
  bool bound_ = false;
  std::vector<std::string> bullet_bone_list_;
};

}  // namespace ns_equipment_sub
