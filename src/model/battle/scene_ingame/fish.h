// ns_scene_ingame::fish: a fish of a chapter's water that leaps now and then: every 2 to 5 s of
// game time it plays "jump" once and then idles again. Authored facing right, it is mirrored.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class fish : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.fish";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_JUMP = "jump";
  static constexpr float JUMP_DELAY_MIN = 2.0f;
  static constexpr float JUMP_DELAY_MAX = 5.0f;
  enum class dir : int { LEFT = 0, RIGHT = 1 };

  ~fish() override;

  void set_game_obj_model(engine::game_object* in_obj) { game_obj_model_ = in_obj; }
  void set_dir(dir in_dir) { dir_ = in_dir; }

  bool init();
  void onAniComplete(const std::string& in_ani_name);
  bool refresh_dir() { return set_flip(dir_ == dir::RIGHT); }
  bool set_flip(bool in_is_flip);
  bool play_ani(const std::string& in_name, bool in_is_loop);
  bool play_ani_idle() { return play_ani(ANI_NAME_IDLE, true); }
  bool play_ani_jump() { return play_ani(ANI_NAME_JUMP, false); }
  bool add_event() override;
  bool remove_event() override;

  ns_model::model_rig* model() const { return model_.get(); }

 protected:
  void awake() override;
  void start() override { start_routine(check_jump()); }
  void on_destroyed() override;

 private:
  engine::routine check_jump();

  engine::ref<engine::game_object> game_obj_model_;
  dir dir_ = dir::LEFT;
  std::unique_ptr<ns_model::model_rig> model_;
};

}  // namespace ns_scene_ingame
