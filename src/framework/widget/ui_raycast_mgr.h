// ns_raycast::ui_raycast_mgr: the UI hit test of the lists. It knows every canvas of the scene on
// a known sorting layer that has a raycaster, and answers two questions about the pointer: does a
// popup on a higher layer cover it, and is a given object the top-most thing under it on its own
// canvas. Scenes call reset when they start, since the canvases belong to the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_event_data.h"

namespace ns_raycast {

class ui_raycast_mgr {
 public:
  static constexpr const char* TAG = "ns_raycast.ui_raycast_mgr";

  static ui_raycast_mgr& instance();

  // Two new empty lists.
  void init();
  // Collects the scene's canvases; false without any canvas or without an event system.
  bool reset();
  // True when a popup on a higher canvas layer than in_src_canvas lies under the pointer.
  bool check_collision(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas);
  // True when in_src_obj (or only its children above it) is what the pointer touches on its
  // canvas; in_screen_pos then holds the hit's screen position.
  bool compute_raycast(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                       engine::vec2& in_screen_pos);
  engine::ui::graphic_raycaster* get_raycaster(int in_index) const;
  int get_canvas_list_index(const engine::ui::canvas* in_src_canvas) const;

  int canvas_count() const { return static_cast<int>(canvas_list_.size()); }

 private:
  ui_raycast_mgr() { init(); }
  static int layer_index(const engine::ui::canvas* in_canvas);

  std::unique_ptr<engine::ui::pointer_event_data> pointer_event_data_;
  engine::ref<engine::ui::event_system> event_system_;
  std::vector<engine::ref<engine::ui::canvas>> canvas_list_;
  std::vector<engine::ref<engine::ui::graphic_raycaster>> raycaster_list_;
};

}  // namespace ns_raycast
