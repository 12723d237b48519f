// ns_equipment::manage::tab_alarm_weapon: the red dot of the weapon tab of the equipment popup.
#pragma once

#include "src/features/equipment/ui/manage/tab_alarm_equip.h"

namespace ns_equipment::manage {

class tab_alarm_weapon : public tab_alarm_equip {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.tab_alarm_weapon";

  equipment_enum::type type() const override { return equipment_enum::type::WEAPON; }
};

}  // namespace ns_equipment::manage
