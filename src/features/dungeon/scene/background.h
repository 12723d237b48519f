// ns_scene_dungeon::background: the scenery of a dungeon run (and of the raid's fight). The scene's
// setup hands it the dungeon's own chapter, the vorun chapter shown on the way out, and two bridge
// strips; it loads nothing. A chapter change has three steps driven by the scene's states and
// controller: refresh places the next chapter just right of the view, set_buffer_mode lays the
// strip after the current chapter with the next one starting under its last piece and freezes the
// scrolling while the camera travels, and set_normal_mode makes the next chapter current once the
// camera has arrived. It never moves the camera itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/buffer_obj_list.h"
#include "src/model/battle/scene_ingame/chapter.h"

namespace ns_scene_dungeon {

class background : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon.background";
  static constexpr float POS_Z_CHAPTER_CURRENT = 0.0f;
  static constexpr float POS_Z_CHAPTER_NEXT = -0.1f;

  using buffer_obj_list = ns_scene_ingame::buffer_obj_list;
  using chapter = ns_scene_ingame::chapter;

  // What the scene's setup places: the strip inside the scene, the strip on the way out, the
  // dungeon's chapter and the vorun chapter.
  struct parts {
    buffer_obj_list* buffer = nullptr;
    buffer_obj_list* buffer_enter = nullptr;
    chapter* chapter_main = nullptr;
    chapter* chapter_vorun = nullptr;
  };
  void set_parts(const parts& in_parts);

  // Tests the four references (a missing one is an error line).
  void init();
  // First call: the dungeon's chapter becomes current (true). Later, while the scene is being
  // left: the vorun chapter is placed as the next one (true). Otherwise nothing (false).
  bool refresh(bool in_is_scene_changing);
  // A current chapter starts at the view's left edge (z 0), a next one just beyond its right edge
  // (z -0.1). False for a null chapter or without a camera.
  bool set_chapter(chapter* in_chapter, bool in_is_current_chapter);
  // Chooses the strip (the way-out strip while leaving), freezes both chapters, lays the strip so
  // its first piece overlaps the current chapter's end and the next chapter under its last piece.
  // False (nothing paused) when the strip or either chapter is missing, or without a camera; the
  // chosen strip is kept even then.
  bool set_buffer_mode(bool in_is_scene_changing);
  // The next chapter (if any) becomes current, the current one scrolls normally again, the strip
  // hides and the scrolling objects take the camera's x as their origin. False without a chapter.
  bool set_normal_mode();
  bool set_chapter_visible(chapter* in_chapter, bool in_is_visible) const;
  bool set_buffer_visible(buffer_obj_list* in_buffer, bool in_is_visible) const;
  bool set_pos_z(chapter* in_chapter, float in_pos_z) const;
  // Pauses or resumes both chapters, their roaming vorun included. True.
  bool set_move_pause(bool in_is_pause);

  // The next chapter's left edge; 0 without a next chapter.
  float chapter_next_left() const { return chapter_next_ ? chapter_next_->left() : 0.0f; }
  // The right bridge of the strip under way; 0 without one.
  float buffer_bridge_right_width() const {
    return current_buffer_ ? current_buffer_->bridge_right_width() : 0.0f;
  }

  buffer_obj_list* buffer() const { return buffer_.get(); }
  buffer_obj_list* buffer_enter() const { return buffer_enter_.get(); }
  chapter* chapter_main() const { return chapter_.get(); }
  chapter* chapter_vorun() const { return chapter_vorun_.get(); }
  chapter* chapter_current() const { return chapter_current_.get(); }
  chapter* chapter_next() const { return chapter_next_.get(); }
  buffer_obj_list* current_buffer() const { return current_buffer_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<buffer_obj_list> buffer_;
  engine::ref<buffer_obj_list> buffer_enter_;
  engine::ref<chapter> chapter_;
  engine::ref<chapter> chapter_vorun_;
  engine::ref<chapter> chapter_current_;
  engine::ref<chapter> chapter_next_;
  engine::ref<buffer_obj_list> current_buffer_;
};

}  // namespace ns_scene_dungeon
