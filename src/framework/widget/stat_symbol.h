// ns_stat::stat_symbol: the picture of a stat (attack, HP ...) in a stat row. Holds the image
// its template sets; screens set the sprite themselves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ns_stat {

class stat_symbol : public engine::component {
 public:
  static constexpr const char* TAG = "stat.stat_symbol";

  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  engine::ui::image* img() const { return img_.get(); }

  // The missing-reference check of the template's references.
  void init();

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::ui::image> img_;
};

}  // namespace ns_stat
