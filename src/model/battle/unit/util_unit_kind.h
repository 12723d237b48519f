// ns_unit::util_unit_kind: what every unit kind (monster, soldier, game object) does with its
// table row on a unit's first making: it subscribes the unit, gives its record the row's name
// and base stats (with the kind's sub type), reads the body boxes and makes the attack and skill
// objects; how a kind takes its own make record on every init; and how a unit's abilities take the
// team-wide buffs that reach it. Stateless.
#pragma once

#include <memory>
#include <utility>

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_data.h"

namespace ns_unit {

class unit_local_data;

class util_unit_kind {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_kind";

  // False without unit, row, base stats or record; else init_after's answer.
  static bool init_from_row(unit* in_unit, const unit_local_data* in_row, int in_unit_sub_type);
  // Copies into the unit's abilities the team-wide buffs of both sides' stores that reach it (its
  // side, kind and row) in the current battle scene; false without unit, abilities or table row.
  static bool refresh_global_buff_ability(const unit* in_unit);

  // After the unit's own init: keeps the record when it is of the kind's class (else drops the
  // kept one and answers false), runs the first-making step unless reused, and sets the level
  // and awakening from it. False when any step fails or the unit has no data.
  template <class record_t, class init_internal_t>
  static bool take_record(unit& in_unit, std::shared_ptr<record_t>& io_record,
                          const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse,
                          init_internal_t&& in_init_internal) {
    auto record = std::dynamic_pointer_cast<record_t>(in_make_data);
    if (!record) {
      io_record.reset();
      return false;
    }
    io_record = std::move(record);
    if (!in_is_reuse && !in_init_internal()) return false;
    if (!in_unit.data()) return false;
    in_unit.data()->set_lv_info(io_record->lv(), io_record->awakening_lv());
    return true;
  }
};

}  // namespace ns_unit
