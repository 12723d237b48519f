// ns_skill_equip::ingame_list::skill_cooltime: the cool-down overlay of an in-battle skill button:
// a fill against the full cool time and the whole seconds left, hidden once the skill is ready.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ns_skill_equip::ingame_list {

class skill_cooltime : public engine::component {
 public:
  static constexpr const char* TAG = "ns_skill_equip.ingame_list.skill_cooltime";

  // 0 or less hides the overlay; else the fill (when the full time is above 0) and the seconds
  // rounded up, shown. True.
  bool set_info(float in_seconds);
  void set_gauge(float in_seconds);
  void set_time(float in_seconds);
  void show();
  void hide();

  float max_time() const { return max_time_; }
  void set_max_time(float in_value) { max_time_ = in_value; }
  void set_widgets(engine::ui::image* in_img_gauge, engine::ui::text* in_txt_time) {
    img_gauge_ = in_img_gauge;
    txt_time_ = in_txt_time;
  }
  engine::ui::image* img_gauge() const { return img_gauge_.get(); }
  engine::ui::text* txt_time() const { return txt_time_.get(); }
  bool is_shown() const { return game_obj().active_self(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::image> img_gauge_;
  engine::ref<engine::ui::text> txt_time_;
  float max_time_ = 0.0f;
};

}  // namespace ns_skill_equip::ingame_list
