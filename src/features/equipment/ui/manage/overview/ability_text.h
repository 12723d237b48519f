// ns_equipment::manage::overview::ability_text: the ability lines of the reinforcement and
// awakening pages: each ability of an item at its level and awakening, and with a preview the
// value it reaches at the previewed step ("{0} -> {1}%(+{2}%)" for percentages, "{0} -> {1}(+{2})"
// otherwise). Stateless.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "src/features/equipment/equipment_data.h"
#include "src/model/player/equipment_enum.h"

namespace ns_equipment::manage::overview {

class ability_text {
 public:
  static constexpr const char* TAG = "ns_equipment.manage.overview.ability_text";

  struct step {
    int lv = 1;
    int awakening = 0;
  };

  // The lines at the step, joined with "\n"; with a preview step each line also shows the value it
  // reaches there when the preview list has the same ability. "" for a missing or empty list.
  static std::string str_ability(const equipment_data::ability_list* in_default_list, equipment_enum::grade in_grade,
                                 step in_current, const step* in_preview, bool in_is_equip);
  // A row's equip and have ability lines into two texts, previewed when a preview step is given.
  static void draw(const equipment_data& in_row, step in_current, const step* in_preview, engine::ui::text* io_equip,
                   engine::ui::text* io_have);
};

}  // namespace ns_equipment::manage::overview
