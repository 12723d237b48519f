// ns_tween::tween_alpha_ui_image: the UI fade over graphics (images, texts): each keeps its own
// colour and takes the faded alpha.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "src/framework/tween/tween_alpha_ui_abstract.h"

namespace ns_tween {

class tween_alpha_ui_image : public tween_alpha_ui_abstract {
 public:
  void init() override { renderer_list_.clear(); }
  bool refresh_render_list() override;
  bool set_alpha(float in_alpha) override;
  float get_alpha() const override;
  // Null outside the list.
  engine::ui::graphic* get_graphic(int in_index) const;
  int count() const { return static_cast<int>(renderer_list_.size()); }

 private:
  std::vector<engine::ref<engine::ui::graphic>> renderer_list_;
};

}  // namespace ns_tween
