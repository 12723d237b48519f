// ns_scene_ingame::move_along_camera: a follower, a single decoration of a chapter that keeps its
// place on screen: in the late pass it moves by however far the camera moved since the last
// pass. It hears no floating-origin event (the camera's shift back reaches it as an ordinary
// move). It takes the camera x when it wakes and when it is resumed, so neither its creation nor
// a pause makes it jump.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_ingame {

class move_along_camera : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.move_along_camera";

  // Placement between the chapter's left and right edges; the base places nothing.
  virtual bool reset_pos(float in_left, float in_right);
  bool reset_prev_camera_pos();
  bool check_camera_move_along_camera();

  bool is_move_pause() const { return is_move_pause_; }
  void set_is_move_pause(bool in_value);
  float camera_pos_x() const;
  float pos_x() const;
  void set_pos_x(float in_value);

 protected:
  void awake() override { reset_prev_camera_pos(); }
  void late_update() override;

 private:
  float camera_pos_x_prev_ = 0.0f;
  bool is_move_pause_ = false;
};

}  // namespace ns_scene_ingame
