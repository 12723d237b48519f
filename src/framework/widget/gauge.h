// gauge: a filled bar with an optional label. Ratios are clamped into [0, 1]; a maximum of 0 or
// less empties the bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The image and the label are independent: the bar works without a text, while set_info and
// set_sprite answer false without an image.
class gauge : public engine::component {
 public:
  static constexpr const char* TAG = "gauge";

  bool set_info(float in_ratio);
  // Give both arguments the same type: a mix such as int with std::int64_t is ambiguous and does
  // not compile.
  bool set_info(float in_current, float in_max);
  bool set_info(int in_current, int in_max);
  bool set_info(std::int64_t in_current, std::int64_t in_max);
  bool set_info(std::uint64_t in_current, std::uint64_t in_max);
  bool set_sprite(const std::shared_ptr<const engine::sprite>& in_sprite);
  bool set_text(std::string_view in_str);
  bool show();
  bool hide();

  engine::ui::image* img_gauge() const { return img_gauge_.get(); }
  // The fill is not carried over to a new image; call set_info again afterwards.
  void set_img_gauge(engine::ui::image* in_img) { img_gauge_ = in_img; }
  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }

 private:
  engine::ref<engine::ui::image> img_gauge_;
  engine::ref<engine::ui::text> txt_;
};
