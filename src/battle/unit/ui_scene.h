// ns_unit::ui_scene: a unit's in-scene UI, kept by the unit: its row of buff icons (the health
// bar joins it with the unit core). Made with the unit's first initialisation, disposed with
// the unit. Main thread only.
#pragma once

#include <memory>

#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/objects/buff/buff_list.h"
#include "src/core/disposable_interface.h"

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

  ns_buff::buff_abstract* buff_get(ns_buff::buff_enum::index in_buff_index) const;
  // Makes the icon on first use, else sets its ratio and shows it again.
  bool buff_show(ns_buff::buff_enum::index in_buff_index, unit* in_unit, float in_ratio);
  bool buff_hide(ns_buff::buff_enum::index in_buff_index);
  // The icon listed under SHIELD when it is a shield icon; null otherwise.
  ns_buff::buff_shield* buff_get_shield() const;
  // The shield icon's hit reaction; false without a shield icon.
  bool buff_shield_hurt();

  ns_buff::buff_list* buff_list() const { return buff_list_.get(); }

  void dispose() override { dispose_buff_list(); }
  bool dispose_buff_list();

 private:
  std::unique_ptr<ns_buff::buff_list> buff_list_;
};

}  // namespace ns_unit
