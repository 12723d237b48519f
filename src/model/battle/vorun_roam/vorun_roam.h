// ns_vorun_roam::vorun_roam: the roaming vorun of a chapter's scenery, a skeletal model that keeps
// its place on screen as the camera travels (late pass) and walks to and fro on its own at vel
// units per scaled second. The base crosses the whole view and turns only when fully outside it
// (the slime); the banded species pace within a one-unit band fixed to the camera's left edge
// (vorun_roam_band). The chapter places it, pauses it and makes it re-read the camera; it hears
// the floating-origin shift, paused or not. Its half width comes from its "rect" child, which
// init reads and destroys.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_vorun_roam {

class vorun_roam : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_vorun_roam.vorun_roam";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  static constexpr const char* ANI_NAME_MOVE = "move";
  static constexpr const char* RECT_NAME = "rect";
  enum class dir : int { LEFT = 0, RIGHT = 1 };

  ~vorun_roam() override;

  // Authored settings, written by the chapter's template before the decoration wakes.
  void set_vel(float in_value) { vel_ = in_value; }
  void set_game_obj_model(engine::game_object* in_obj) { game_obj_model_ = in_obj; }
  void set_default_dir(dir in_value) { default_dir_ = in_value; dir_ = in_value; }
  void set_is_model_dir_fix(bool in_value) { is_model_dir_fix_ = in_value; }

  virtual bool init();
  // Placement from the chapter's left edge (without bridge) and its first screen's right edge.
  virtual bool reset_pos(float in_left, float in_right);
  virtual bool check_border();
  virtual bool ani_move_complete() { return true; }
  virtual float border_left() const;
  virtual float border_right() const;

  bool reset_prev_camera_pos();
  bool move(float in_move_elapsed);
  bool walk();
  void onPosXRestore(float in_value);
  void onAniComplete(const std::string& in_ani_name);
  bool set_dir(dir in_dir);
  bool reset_dir(dir in_dir);
  bool refresh_model_dir();
  bool set_model_flip(bool in_is_flip);
  bool play_ani(const std::string& in_name, bool in_is_loop);
  bool play_ani_idle() { return play_ani(ANI_NAME_IDLE, true); }
  bool play_ani_move(bool in_is_loop) { return play_ani(ANI_NAME_MOVE, in_is_loop); }

  bool add_event() override;
  bool remove_event() override;

  float pos_x() const;
  void set_pos_x(float in_value);
  float pos_left() const { return pos_x() - width_half_; }
  float pos_right() const { return pos_x() + width_half_; }
  float camera_pos_x() const;
  float width_half() const { return width_half_; }
  dir current_dir() const { return dir_; }
  dir default_dir() const { return default_dir_; }
  bool is_move_pause() const { return is_move_pause_; }
  void set_is_move_pause(bool in_value) { is_move_pause_ = in_value; }
  ns_model::model_rig* model() const { return model_.get(); }

 protected:
  void awake() override;
  void late_update() override;
  void on_destroyed() override;
  // The turn itself: dir and (unless fixed) the mirroring.
  bool turn(dir in_dir);

  float vel_ = 1.0f;
  engine::ref<engine::game_object> game_obj_model_;
  dir default_dir_ = dir::LEFT;
  bool is_model_dir_fix_ = false;
  std::unique_ptr<ns_model::model_rig> model_;
  dir dir_ = dir::LEFT;
  float camera_pos_x_prev_ = 0.0f;
  float width_half_ = 0.0f;
  bool is_move_pause_ = false;
};

}  // namespace ns_vorun_roam
