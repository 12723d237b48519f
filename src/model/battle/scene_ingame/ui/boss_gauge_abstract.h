// ns_scene_ingame::boss_gauge_abstract: what both battle-HUD boss gauges share: the boss's
// picture and its hit-point gauge, shown and hidden as a whole. Scene component of a HUD
// template; the plain gauge follows the hit-point refreshes alone, the timed one also the clock.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "src/framework/widget/gauge.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class boss_gauge_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.boss_gauge_abstract";

  virtual void init() {}
  // True in the base; the timed gauge answers whether it found a boss.
  virtual bool reset() { return true; }
  void show();
  void hide();

  // The monster's picture, hidden when it has none; false without the image.
  bool set_pic(int in_monster_index);
  // Fill and "{hp}/{max}" of the unit; false without gauge or values.
  bool set_hp_gauge(const ns_unit::unit& in_unit);

  // Template data.
  void set_img_pic(engine::ui::image* in_img) { img_pic_ = in_img; }
  void set_hp_gauge(gauge* in_gauge) { hp_gauge_ = in_gauge; }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  gauge* hp_gauge() const { return hp_gauge_.get(); }

 protected:
  boss_gauge_abstract() = default;

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<gauge> hp_gauge_;
};

}  // namespace ns_scene_ingame
