// Layout checks on a built screen, from the rectangles of what it draws (pictures and texts that
// are active in the hierarchy): what leaves a frame, and texts drawn on one another. Each answer
// names the offenders, so a failure says which widget to move.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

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

// The lines joined for a failure message.
inline std::string join(const std::vector<std::string>& in_lines) {
  std::string s;
  for (const std::string& l : in_lines) s += l + "; ";
  return s;
}

}  // namespace layout_check
