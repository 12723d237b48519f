// ns_scene_ingame::buffer_obj_list: the bridge strip shown between two chapters, a row of sprite
// pieces in left-to-right order; its first piece is the left bridge, its last the right bridge
// over which the next chapter begins. Part of the scene: one frame after it wakes it inits its
// pieces and hides itself until its owner shows it for a chapter change.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/model/battle/scene_ingame/buffer_obj.h"
#include "src/model/battle/scene_ingame/scroll_layout.h"

namespace ns_scene_ingame {

class buffer_obj_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.buffer_obj_list";
  static constexpr float OFFSET_X = scroll_layout::STRIP_OFFSET_X;

  void set_items(std::vector<buffer_obj*> in_items);
  bool init_items();
  bool reset_pos(float in_left);
  bool set_pos_x(buffer_obj* in_item, float in_left, bool in_use_offset) const;
  float get_item_width(int in_index) const;
  void show();
  void hide();

  float left() const;
  float width() const;
  int item_count() const { return static_cast<int>(items_.size()); }
  float bridge_left_width() const;
  float bridge_right_width() const;

 protected:
  void start() override { start_routine(init_routine()); }

 private:
  engine::routine init_routine();
  std::vector<scroll_layout::piece> pieces() const;

  std::vector<engine::ref<buffer_obj>> items_;
};

}  // namespace ns_scene_ingame
