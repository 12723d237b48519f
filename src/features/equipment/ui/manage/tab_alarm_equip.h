// ns_equipment::manage::tab_alarm_equip: the red dot of an equipment tab: shown while the scene
// the game is in has nothing of the tab's type equipped in its current set and the player owns at
// least one item of that type. Redrawn on every equipment and equip change.
#pragma once

#include "src/framework/widget/alarm.h"
#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"

namespace ns_equipment::manage {

class tab_alarm_equip : public alarm {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.tab_alarm_equip";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override { return is_equipment_equip_enable(type()) ? 1 : 0; }
  static bool is_equipment_equip_enable(equipment_enum::type in_type);
  virtual equipment_enum::type type() const = 0;

 protected:
  tab_alarm_equip() = default;

 private:
  void onEquipmentRefresh(int in_equipment_index);
  void onEquipmentEquipRefresh(ns_scene::scene_enum::index in_scene_index, int in_set_index,
                               equipment_enum::type in_type);
};

}  // namespace ns_equipment::manage
