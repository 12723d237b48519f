// ns_pic::star_item: one star of a picture's star row.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ns_pic {

class star_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.star_item";

  bool show();
  bool hide();
  // False without an image or a sprite.
  bool set_info(const std::shared_ptr<const engine::sprite>& in_sprite);
  void set_img(engine::ui::image* in_img) { img_ = in_img; }
  engine::ui::image* img() const { return img_.get(); }

 private:
  engine::ref<engine::ui::image> img_;
};

}  // namespace ns_pic
