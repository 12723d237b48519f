/*
 * Gathers canvas groups, the object's own or those found through its children, and gives them all
 * one alpha. The base class refreshes the list during a fade, so it is rebuilt from empty each
 * time.
 */
#include "src/framework/tween/tween_alpha_ui_renderer.h"

#include "engine/core/game_object.h"

namespace ns_tween {

bool tween_alpha_ui_renderer::refresh_render_list() {
  renderer_list_.clear();
  if (!is_include_children_) {
    auto* own = game_obj().get_component<engine::ui::canvas_group>();
    if (!own) return false;
    renderer_list_.emplace_back(own);
    return true;
  }
  for (auto* g : game_obj().get_components_in_children<engine::ui::canvas_group>(true)) renderer_list_.emplace_back(g);
  return !renderer_list_.empty();
}

bool tween_alpha_ui_renderer::set_alpha(float in_alpha) {
  if (renderer_list_.empty()) return false;
  for (const auto& g : renderer_list_) {
    // A group may have been destroyed since the last refresh.
    if (g) g->set_alpha(in_alpha);
  }
  return true;
}

float tween_alpha_ui_renderer::get_alpha() const {
  // The first group stands for the whole list; 0 can also mean that there is none.
  if (renderer_list_.empty() || !renderer_list_.front()) return 0.0f;
  return renderer_list_.front()->alpha();
}

engine::ui::canvas_group* tween_alpha_ui_renderer::get_item(int in_index) const {
  if (in_index < 0 || in_index >= count()) return nullptr;
  return renderer_list_[static_cast<std::size_t>(in_index)].get();
}

}  // namespace ns_tween
