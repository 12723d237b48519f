// ns_unit::ui_scene: a unit's in-scene UI, kept by the unit: its health bar (taken from the
// unit's template, absent on units that use the boss gauge) and its row of buff icons. Made with
// the unit's first initialisation, disposed with the unit. Main thread only.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/buff/buff_list.h"
#include "src/model/battle/unit/hp_gauge.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_buff {
class buff_abstract;
class buff_shield;
}  // namespace ns_buff

namespace ns_unit {

class unit;

class ui_scene : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.ui_scene";

  ui_scene() { init(); }
  ~ui_scene() override;
  ui_scene(const ui_scene&) = delete;
  ui_scene& operator=(const ui_scene&) = delete;

  // A new empty buff list.
  void init() { init_buff_list(); }
  void init_buff_list();

  // Keeps the bar and gives it the look of that type; false for none.
  bool init_hp_gauge(unit_enum::hp_gauge_type in_type, hp_gauge* in_hp_gauge);
  hp_gauge* get_hp_gauge() const { return hp_gauge_.get(); }
  // The bar's fill from the numbers; false without a bar.
  bool refresh_hp_gauge(const lib_infinity_number::infinity_number* in_hp,
                        const lib_infinity_number::infinity_number* in_max_hp);
  // Shows or hides the bar's scene object; false without a bar.
  bool set_hp_gauge_visible(bool in_is_visible);
  // The bar's local position; false without a bar.
  bool set_hp_gauge_pos(engine::vec2 in_pos);

  ns_buff::buff_abstract* buff_get(ns_buff::buff_enum::index in_buff_index) const;
  // Makes the icon on first use, else sets its ratio and shows it again.
  bool buff_show(ns_buff::buff_enum::index in_buff_index, unit* in_unit, float in_ratio);
  bool buff_hide(ns_buff::buff_enum::index in_buff_index);
  // The icon listed under SHIELD when it is a shield icon; null otherwise.
  ns_buff::buff_shield* buff_get_shield() const;
  // The shield icon's hit reaction; false without a shield icon.
  bool buff_shield_hurt();

  ns_buff::buff_list* buff_list() const { return buff_list_.get(); }

  void dispose() override {
    dispose_hp_gauge();
    dispose_buff_list();
  }
  // Destroys the bar's scene object and forgets it; false without one.
  bool dispose_hp_gauge();
  bool dispose_buff_list();

 private:
  engine::ref<hp_gauge> hp_gauge_;
  std::unique_ptr<ns_buff::buff_list> buff_list_;
};

}  // namespace ns_unit
