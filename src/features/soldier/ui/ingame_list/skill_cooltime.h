// ns_soldier::ingame_list::skill_cooltime: the cooldown gauge of an in-battle soldier icon: a
// filled image that is empty when the skill was just used and full when it is ready. max_time
// is set from the battle unit by the icon; the cooldown events then move the fill.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ns_soldier::ingame_list {

class skill_cooltime : public engine::component {
 public:
  static constexpr const char* TAG = "ns_soldier.ingame_list.skill_cooltime";

  // A negative time hides the gauge (false); otherwise fills it and shows it (true).
  bool set_info(float in_remain_sec);
  // fill = clamp(1 - remain / max_time, 0, 1); false without the image or a max_time above 0.
  bool set_gauge(float in_remain_sec);
  bool show();
  bool hide();

  float max_time() const { return max_time_; }
  void set_max_time(float in_value) { max_time_ = in_value; }
  void set_img_gauge(engine::ui::image* in_img) { img_gauge_ = in_img; }
  engine::ui::image* img_gauge() const { return img_gauge_.get(); }

 private:
  engine::ref<engine::ui::image> img_gauge_;
  float max_time_ = 0.0f;
};

}  // namespace ns_soldier::ingame_list
