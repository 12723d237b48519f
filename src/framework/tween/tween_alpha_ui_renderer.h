// ns_tween::tween_alpha_ui_renderer: the UI fade over alpha multipliers (canvas groups), which
// dim everything drawn below them without touching the graphics' own colours.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "src/framework/tween/tween_alpha_ui_abstract.h"

namespace ns_tween {

class tween_alpha_ui_renderer : public tween_alpha_ui_abstract {
 public:
  void init() override { renderer_list_.clear(); }
  bool refresh_render_list() override;
  bool set_alpha(float in_alpha) override;
  float get_alpha() const override;
  // Null outside the list.
  engine::ui::canvas_group* get_item(int in_index) const;
  int count() const { return static_cast<int>(renderer_list_.size()); }

 private:
  std::vector<engine::ref<engine::ui::canvas_group>> renderer_list_;
};

}  // namespace ns_tween
