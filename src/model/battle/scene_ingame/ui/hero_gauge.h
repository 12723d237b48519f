// ns_scene_ingame::hero_gauge: a value bar with its text (the hero's experience and berserker
// time, the skill list's mana): a fill image and a label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ns_scene_ingame {

class hero_gauge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.hero_gauge";

  // False for a maximum below 1; else the text "{current}/{max}" and the fill.
  bool set_info(std::int64_t in_value_current, std::int64_t in_value_max);
  bool set_text(std::int64_t in_value_current, std::int64_t in_value_max);
  bool set_text(const std::string& in_str);
  bool set_gauge(std::int64_t in_value_current, std::int64_t in_value_max);
  // The fill, clamped to 0..1; false without the image.
  bool set_gauge(float in_ratio);

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  void set_img_gauge(engine::ui::image* in_img) { img_gauge_ = in_img; }
  engine::ui::text* txt() const { return txt_.get(); }
  engine::ui::image* img_gauge() const { return img_gauge_.get(); }

 private:
  engine::ref<engine::ui::text> txt_;
  engine::ref<engine::ui::image> img_gauge_;
};

}  // namespace ns_scene_ingame
