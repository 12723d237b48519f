// ns_scene_game::background: the main stage's scenery. It loads the chapter template that fits the
// stage being played (by the chapter's theme; the vorun scenery around a vorun fight; the neutral
// vorun scenery on the way into another scene), places it, and runs the chapter change: a bridge
// strip laid after the view, the next chapter placed over the strip's last piece, both chapters
// frozen while the camera glides over the strip, the lights and particles switched half way, and
// on arrival the old chapter destroyed and the new one scrolling normally. The main stage states
// and controller call it at fixed points; it raises chapter_load_complete once a loaded chapter
// stands in place.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/buffer_obj_list.h"
#include "src/model/battle/scene_ingame/chapter.h"
#include "src/framework/core/enums.h"

namespace engine {
class object_template;
}

namespace ns_scene_game {

class background : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.background";
  static constexpr float POS_Z_CHAPTER_CURRENT = 0.0f;
  static constexpr float POS_Z_CHAPTER_NEXT = -0.1f;
  static constexpr const char* PATH_FORMAT = "prefab/background/game/chapter/{0}";
  static constexpr const char* VORUN_NORMAL = "vorun_normal";
  static constexpr const char* CHAPTER_DEFAULT = "chapter_slime";

  using buffer_obj_list = ns_scene_ingame::buffer_obj_list;
  using chapter = ns_scene_ingame::chapter;

  // The three strips of the scene, set by its builder.
  void set_buffers(buffer_obj_list* in_buffer, buffer_obj_list* in_buffer_vorun_enter,
                   buffer_obj_list* in_buffer_vorun_exit);

  void init();
  bool refresh(bool in_is_scene_changing);
  bool set_current_chapter();
  bool set_next_chapter(bool in_is_scene_changing);
  static std::string get_filename(int in_chapter, bool in_is_vorun, bool in_is_scene_changing);
  bool load_chapter(int in_chapter, bool in_is_vorun, bool in_is_current, bool in_is_scene_changing);
  // Forgets the loads under way: a chapter that arrives after this is not placed (the chapter-load
  // state gave it up and went on).
  void give_up_loading() { ++load_serial_; }
  void onChapterLoadComplete(const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                             const obj_list& in_obj_list);
  bool dispose_chapter(chapter* in_chapter) const;
  bool set_pos_z(chapter* in_chapter, float in_pos_z) const;
  bool set_move_pause(bool in_is_pause);
  bool set_move_pause(chapter* in_chapter, bool in_is_pause, bool in_is_vorun_include) const;
  buffer_obj_list* get_buffer(bool in_is_scene_changing) const;
  bool set_buffer_visible(buffer_obj_list* in_buffer, bool in_is_visible) const;
  bool set_buffer_mode(bool in_is_scene_changing);
  bool set_chapter_transition();
  bool set_light_change();
  bool set_particle_change();
  bool set_normal_mode();

  // The next chapter's left edge; 0 without a next chapter.
  float chapter_next_left() const;
  // The right bridge of the strip under way; 0 without one.
  float buffer_bridge_right_width() const;

  chapter* chapter_current() const { return chapter_current_.get(); }
  chapter* chapter_next() const { return chapter_next_.get(); }
  buffer_obj_list* current_buffer() const { return current_buffer_.get(); }
  buffer_obj_list* buffer() const { return buffer_.get(); }
  buffer_obj_list* buffer_vorun_enter() const { return buffer_vorun_enter_.get(); }
  buffer_obj_list* buffer_vorun_exit() const { return buffer_vorun_exit_.get(); }
  bool did_transition() const { return did_transition_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<buffer_obj_list> buffer_;
  engine::ref<buffer_obj_list> buffer_vorun_enter_;
  engine::ref<buffer_obj_list> buffer_vorun_exit_;
  engine::ref<chapter> chapter_current_;
  engine::ref<chapter> chapter_next_;
  engine::ref<buffer_obj_list> current_buffer_;
  bool did_transition_ = false;
  // Counts the loads asked and given up; a completion places its chapter only while it matches.
  int load_serial_ = 0;
};

}  // namespace ns_scene_game
