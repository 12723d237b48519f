// Layout checks on a built screen, from the rectangles of what it draws (pictures and texts that
// are active in the hierarchy): what leaves a frame, texts drawn on one another, and buttons a
// list's box covers. Each answer names the offenders, so a failure says which widget to move.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_controller_base.h"
#include "src/framework/widget/part_interface.h"

namespace layout_check {

inline engine::rect rect_of(const engine::game_object& in_obj) {
  return engine::ui::rect_transform::of(const_cast<engine::game_object&>(in_obj)).world_rect();
}

// "name [x0, y0 .. x1, y1]" of a drawn widget.
inline std::string describe(const engine::game_object& in_obj) {
  const engine::rect r = rect_of(in_obj);
  const auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  std::string path = in_obj.name();
  if (const engine::transform* up = in_obj.transform().parent()) path = up->game_obj().name() + "/" + path;
  return path + " [" + n(r.x_min()) + ", " + n(r.y_min()) + " .. " + n(r.x_max()) + ", " + n(r.y_max()) + "]";
}

// The drawn pictures and texts below in_root (the root's own, a popup's dimmer, left out) that
// reach past in_frame by more than a pixel.
inline std::vector<std::string> outside(const engine::game_object& in_root, const engine::rect& in_frame) {
  std::vector<std::string> out;
  for (engine::ui::graphic* g : in_root.get_components_in_children<engine::ui::graphic>(false)) {
    if (!g->is_active_and_enabled() || &g->game_obj() == &in_root) continue;
    const engine::rect r = rect_of(g->game_obj());
    if (r.width <= 0.0f || r.height <= 0.0f) continue;
    if (r.x_min() < in_frame.x_min() - 1.0f || r.y_min() < in_frame.y_min() - 1.0f ||
        r.x_max() > in_frame.x_max() + 1.0f || r.y_max() > in_frame.y_max() + 1.0f) {
      out.push_back(describe(g->game_obj()));
    }
  }
  return out;
}

// Pairs of texts with words under in_root whose boxes cross by more than two pixels each way.
inline std::vector<std::string> crossing_texts(const engine::game_object& in_root) {
  std::vector<const engine::ui::text*> texts;
  for (const engine::ui::text* t : in_root.get_components_in_children<engine::ui::text>(false)) {
    if (t->is_active_and_enabled() && !t->get_text().empty()) texts.push_back(t);
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const engine::rect a = rect_of(texts[i]->game_obj());
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const engine::rect b = rect_of(texts[j]->game_obj());
      const float w = std::min(a.x_max(), b.x_max()) - std::max(a.x_min(), b.x_min());
      const float h = std::min(a.y_max(), b.y_max()) - std::max(a.y_min(), b.y_min());
      if (w > 2.0f && h > 2.0f) out.push_back(describe(texts[i]->game_obj()) + " / " + describe(texts[j]->game_obj()));
    }
  }
  return out;
}

// Buttons under in_root that a list's box covers: a list takes every press inside its box for its
// drag, so a button drawn before the list (made earlier) whose rectangle reaches into that box by
// more than two pixels each way loses its taps there (a surface behind the whole list, taking the
// taps around it, is no such button). Every page of the screen is looked at, shown
// or not; a button and a list on two different pages (objects holding a part) never show
// together, and the rows of another list move with it, so neither counts. Each entry is
// "button / list".
inline std::vector<std::string> buried_under_lists(const engine::game_object& in_root) {
  std::vector<const engine::game_object*> drawn;  // in drawing order: parents first, then children in order
  const auto walk = [&drawn](const auto& self, const engine::game_object& o) -> void {
    drawn.push_back(&o);
    for (const engine::transform* c : o.transform().children()) self(self, c->game_obj());
  };
  walk(walk, in_root);
  const auto inside = [](const engine::game_object* in_obj, const engine::game_object* in_parent) {
    return in_obj->transform().is_child_of(in_parent->transform());
  };
  // Whether a page holding in_obj (below in_root) leaves out in_other.
  const auto on_another_page = [&](const engine::game_object* in_obj, const engine::game_object* in_other) {
    for (const engine::transform* t = &in_obj->transform(); t && &t->game_obj() != &in_root; t = t->parent()) {
      if (t->game_obj().get_component<part_interface>() && !inside(in_other, &t->game_obj())) return true;
    }
    return false;
  };
  const auto in_another_list = [&](const engine::game_object* in_obj, const engine::game_object* in_list) {
    for (const engine::transform* t = in_obj->transform().parent(); t; t = t->parent()) {
      if (&t->game_obj() != in_list && t->game_obj().get_component<ListView::ListViewControllerBase>()) return true;
    }
    return false;
  };
  std::vector<std::string> out;
  for (std::size_t l = 0; l < drawn.size(); ++l) {
    const engine::game_object* list = drawn[l];
    if (!list->get_component<ListView::ListViewControllerBase>()) continue;
    const engine::rect box = rect_of(*list);
    for (std::size_t b = 0; b < l; ++b) {
      const engine::game_object* btn = drawn[b];
      if (!btn->get_component<engine::ui::selectable>() || inside(list, btn)) continue;
      if ((on_another_page(btn, list) && on_another_page(list, btn)) || in_another_list(btn, list)) continue;
      const engine::rect r = rect_of(*btn);
      const bool behind_all = r.x_min() <= box.x_min() && r.y_min() <= box.y_min() && r.x_max() >= box.x_max() &&
                              r.y_max() >= box.y_max();
      const float w = std::min(r.x_max(), box.x_max()) - std::max(r.x_min(), box.x_min());
      const float h = std::min(r.y_max(), box.y_max()) - std::max(r.y_min(), box.y_min());
      if (!behind_all && w > 2.0f && h > 2.0f) out.push_back(describe(*btn) + " / " + describe(*list));
    }
  }
  return out;
}

// The lines joined for a failure message.
inline std::string join(const std::vector<std::string>& in_lines) {
  std::string s;
  for (const std::string& l : in_lines) s += l + "; ";
  return s;
}

}  // namespace layout_check
