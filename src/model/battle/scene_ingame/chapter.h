// ns_scene_ingame::chapter: the root of one chapter's scenery (a chapter template's instance): its
// background and field layers, further scroll layers, followers such as the moon, an optional
// roaming vorun, a particle group and a light object (hidden when the chapter is made). Its owner
// places the whole chapter from a left edge, pauses and resumes it, switches its layers between
// camera-following and world-fixed, and reads its edges: the stretch both the background and the
// field cover.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/move_along_camera.h"
#include "src/model/battle/scene_ingame/particle_controller.h"
#include "src/model/battle/scene_ingame/scroll_obj_list.h"
#include "src/model/battle/vorun_roam/vorun_roam.h"

namespace ns_scene_ingame {

class chapter : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.chapter";

  // Authored parts, written by the chapter's template before the chapter wakes.
  struct parts {
    scroll_obj_list* bg = nullptr;
    scroll_obj_list* field = nullptr;
    std::vector<move_along_camera*> obj_list;
    std::vector<scroll_obj_list*> layers;
    ns_vorun_roam::vorun_roam* vorun = nullptr;
    particle_controller* particle = nullptr;
    engine::game_object* game_obj_light = nullptr;
    bool is_vorun = false;
  };
  void set_parts(const parts& in_parts);

  bool init();
  // Layers from in_left_with_bridge; followers and the vorun between in_left_without_bridge and
  // in_left_with_bridge + in_width_with_bridge.
  bool reset_pos(float in_left_with_bridge, float in_left_without_bridge, float in_width_with_bridge);
  bool reset_pos(scroll_obj_list* in_scroll_obj_list, float in_left) const;
  bool reset_pos_vorun(float in_left, float in_right) const;
  bool reset_pos_obj_list(float in_left, float in_right) const;
  bool reset_pos_scroll_obj_list(float in_left) const;
  bool set_move_pause(bool in_is_pause, bool in_is_vorun_include);
  bool set_move_pause_layer(scroll_obj_list* in_scroll_obj_list, bool in_is_pause) const;
  bool set_move_pause_obj_list(bool in_is_pause) const;
  bool set_move_pause_scroll_obj_list(bool in_is_pause) const;
  bool set_move_pause_vorun(bool in_is_pause) const;
  bool set_vorun_camera_pos() const;
  bool set_scroll_obj_mode(scroll_obj_list::mode in_mode) const;
  bool set_scroll_obj_mode(scroll_obj_list* in_scroll_obj_list, scroll_obj_list::mode in_mode) const;
  bool set_scroll_obj_list_mode(scroll_obj_list::mode in_mode) const;
  bool set_light_visible(bool in_is_visible) const;
  bool set_particle_visible(bool in_is_visible) const;
  // Shown in a vorun chapter, and in a normal one until its last stage is cleared on that level.
  bool check_vorun_visible(int in_lv, int in_chapter) const;
  static float calc_left(const scroll_obj_list* in_scroll_obj_list);
  static float calc_right(const scroll_obj_list* in_scroll_obj_list);

  float left() const;
  float right() const;
  float center() const { return (left() + right()) * 0.5f; }

  scroll_obj_list* bg() const { return bg_.get(); }
  scroll_obj_list* field() const { return field_.get(); }
  ns_vorun_roam::vorun_roam* vorun() const { return vorun_.get(); }
  engine::game_object* game_obj_light() const { return game_obj_light_.get(); }
  particle_controller* particle() const { return particle_.get(); }
  std::vector<scroll_obj_list*> layers() const;
  std::vector<move_along_camera*> followers() const;
  bool is_vorun() const { return is_vorun_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<scroll_obj_list> bg_;
  engine::ref<scroll_obj_list> field_;
  std::vector<engine::ref<move_along_camera>> obj_list_;
  std::vector<engine::ref<scroll_obj_list>> scroll_obj_list_;
  engine::ref<ns_vorun_roam::vorun_roam> vorun_;
  engine::ref<particle_controller> particle_;
  engine::ref<engine::game_object> game_obj_light_;
  bool is_vorun_ = false;
};

}  // namespace ns_scene_ingame
