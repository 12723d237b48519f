/*
 * Answers pointer questions from a snapshot of the scene's canvases. reset takes the snapshot,
 * storing canvases and raycasters in two lists that share an index. check_collision casts on the
 * layers above the source; compute_raycast asks it first, then casts on the source's own canvas.
 * Until a reset succeeds, both answer false.
 */
#include "src/framework/widget/ui_raycast_mgr.h"

#include "engine/core/game_object.h"
#include "src/framework/widget/popup_interface.h"
#include "src/framework/core/layer_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"

namespace ns_raycast {

ui_raycast_mgr& ui_raycast_mgr::instance() {
  static ui_raycast_mgr mgr;
  return mgr;
}

void ui_raycast_mgr::init() {
  canvas_list_.clear();
  raycaster_list_.clear();
}

int ui_raycast_mgr::layer_index(const engine::ui::canvas* in_canvas) {
  return layer_mgr::instance().get_sorting_layer_index(in_canvas->sorting_layer_name());
}

bool ui_raycast_mgr::reset() {
  // Everything is dropped first, so a reset that fails leaves no pointer data and no canvases of
  // an earlier scene in use.
  init();
  pointer_event_data_.reset();
  event_system_.reset();
  const std::vector<engine::ui::canvas*> canvases = engine::ui::canvas::all();
  if (canvases.empty()) return false;
  for (engine::ui::canvas* c : canvases) {
    if (layer_index(c) < 0) continue;
    auto* raycaster = c->game_obj().get_component<engine::ui::graphic_raycaster>();
    if (!raycaster) continue;
    // Both lists grow together, after both checks, since index i must name a canvas and its own
    // raycaster.
    canvas_list_.emplace_back(c);
    raycaster_list_.emplace_back(raycaster);
  }
  engine::ui::event_system* es = engine::ui::event_system::current();
  if (!es) return false;
  event_system_ = es;
  pointer_event_data_ = std::make_unique<engine::ui::pointer_event_data>();
  return true;
}

// Climbs from the hit object through its parents, because a ray usually hits a graphic deep inside
// a popup, not the object carrying the popup component.
static bool has_popup(const engine::game_object* in_obj) {
  for (const engine::transform* t = in_obj ? &in_obj->transform() : nullptr; t; t = t->parent()) {
    if (t->game_obj().get_component<ns_popup::popup_interface>()) return true;
  }
  return false;
}

bool ui_raycast_mgr::check_collision(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas) {
  if (!in_src_obj || !in_src_canvas || canvas_list_.empty() || !pointer_event_data_) return false;
  pointer_event_data_->position = util_input::instance().mouse_position();
  const int src_layer = layer_index(in_src_canvas);
  std::vector<engine::ui::raycast_result> hits;
  for (std::size_t i = 0; i < canvas_list_.size(); ++i) {
    engine::ui::canvas* c = canvas_list_[i].get();
    engine::ui::graphic_raycaster* r = raycaster_list_[i].get();
    // Only strictly higher layers count: for a source on layer 2, canvases on 2 are skipped and
    // those on 3 are cast. Canvases or raycasters destroyed since the reset are skipped too.
    if (!c || !r || layer_index(c) <= src_layer) continue;
    hits.clear();
    r->raycast(*pointer_event_data_, hits);
    for (const auto& hit : hits) {
      if (has_popup(hit.game_obj.get())) return true;
    }
  }
  return false;
}

bool ui_raycast_mgr::compute_raycast(const engine::game_object* in_src_obj, const engine::ui::canvas* in_src_canvas,
                                     engine::vec2& in_screen_pos) {
  if (!in_src_obj || !in_src_canvas || !pointer_event_data_) return false;
  // A popup above settles the answer before the source's own canvas is looked at.
  if (check_collision(in_src_obj, in_src_canvas)) return false;
  const int index = get_canvas_list_index(in_src_canvas);
  if (index < 0) return false;
  engine::ui::graphic_raycaster* r = get_raycaster(index);
  if (!r) return false;
  pointer_event_data_->position = util_input::instance().mouse_position();
  std::vector<engine::ui::raycast_result> hits;
  r->raycast(*pointer_event_data_, hits);
  // Hits are taken in the raycaster's order. If a label inside in_src_obj comes first and
  // in_src_obj next, the answer is true; if an unrelated object comes first, it is false.
  // in_screen_pos is written only on true.
  for (const auto& hit : hits) {
    const engine::game_object* obj = hit.game_obj.get();
    if (!obj) continue;
    if (obj == in_src_obj) {
      in_screen_pos = hit.screen_position;
      return true;
    }
    if (!util_mgr::instance().has_parent(&obj->transform(), &in_src_obj->transform())) return false;
  }
  return false;
}

// Null for an index out of range, and also when the raycaster has been destroyed.
engine::ui::graphic_raycaster* ui_raycast_mgr::get_raycaster(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(raycaster_list_.size())) return nullptr;
  return raycaster_list_[static_cast<std::size_t>(in_index)].get();
}

// Gives -1 for a canvas that reset left out, such as one without a raycaster, and compute_raycast
// then answers false.
int ui_raycast_mgr::get_canvas_list_index(const engine::ui::canvas* in_src_canvas) const {
  if (!in_src_canvas) return -1;
  for (std::size_t i = 0; i < canvas_list_.size(); ++i) {
    if (canvas_list_[i].get() == in_src_canvas) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ns_raycast
