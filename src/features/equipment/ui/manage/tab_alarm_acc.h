// ns_equipment::manage::tab_alarm_acc: the red dot of the accessory tab of the equipment popup.
#pragma once

#include "src/features/equipment/ui/manage/tab_alarm_equip.h"

namespace ns_equipment::manage {

class tab_alarm_acc : public tab_alarm_equip {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.tab_alarm_acc";

  equipment_enum::type type() const override { return equipment_enum::type::ACCESSORY; }
};

}  // namespace ns_equipment::manage
