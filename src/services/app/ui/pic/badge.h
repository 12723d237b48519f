// ns_pic::badge: the badge mark on a hero picture. It never changes its own visibility.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/features/badge/badge_enum.h"

namespace ns_pic {

class badge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.badge";

  // False without an image or when the badge has no sprite (the image is then left as it was).
  bool set_info(ns_badge::badge_enum::index in_badge_index);
  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  engine::ui::image* img() const { return img_.get(); }

 private:
  engine::ref<engine::ui::image> img_;
};

}  // namespace ns_pic
