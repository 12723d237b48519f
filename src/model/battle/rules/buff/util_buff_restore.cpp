/*
 * One switch on the buff kind takes back what a single entry laid on the unit. Records and stat
 * changes are found by the entry's id, while the entry's type tells whether another entry of that
 * kind still holds the unit. Stat changes therefore end one by one, but a held unit is released
 * only with its last holder.
 */
#include "src/model/battle/rules/buff/util_buff_restore.h"

#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

util_buff_restore& util_buff_restore::instance() {
  static util_buff_restore util;
  return util;
}

bool util_buff_restore::status_restore(unit* in_unit, ns_buff::buff_enum::index in_buff_index,
                                       ns_cooltime::cooltime_enum::type in_cooltime_type, int in_cooltime_id) const {
  using index = ns_buff::buff_enum::index;
  if (in_buff_index == index::NONE || !in_unit || !in_unit->stat() || !in_unit->data()) return false;
  unit_stat* stat = in_unit->stat();
  unit_data* data = in_unit->data();
  switch (in_buff_index) {
    case index::POISON:
    case index::PUMPKIN_BLOOD:
      data->remove_hurt_dps_item(in_cooltime_id);
      return true;
    // Unlike poison, which answers true either way, bleeding passes on whether a record was
    // removed.
    case index::BLEEDING:
      return data->remove_hurt_dps_item(in_cooltime_id);
    // Shock both ticks and holds. Its own record goes first, so the count covers other shocks
    // only: with two running, ending the first leaves one and the unit stays held.
    case index::SHOCK:
      data->remove_hurt_dps_item(in_cooltime_id);
      if (data->get_count_hurt_dps_item(index::SHOCK) > 0 || in_unit->is_exist_cooltime(in_cooltime_type)) return true;
      return in_unit->set_basic_state();
    case index::STUN:
      // An ending entry still listed in the set would count as a holder here and keep the unit
      // stunned.
      if (in_unit->is_exist_cooltime(in_cooltime_type)) return true;
      return in_unit->set_basic_state();
    case index::DAZZLE:
    case index::TIME_STOP:
    case index::FLAT:
    case index::DAZZLE_ATTACK:
      if (in_unit->is_exist_cooltime(in_cooltime_type)) return true;
      in_unit->reset_target();
      return in_unit->set_basic_state();
    case index::ATK_ADD:
      return stat->restore_attack(in_cooltime_id);
    case index::SLOW:
      stat->restore_move_speed(in_cooltime_id);
      stat->restore_attack_speed(in_cooltime_id);
      // Refreshed only after the stats are back, so that the model follows the restored speed.
      in_unit->refresh_model_speed();
      return true;
    case index::ATK_SPEED_ADD:
      stat->restore_attack_speed(in_cooltime_id);
      in_unit->refresh_model_speed();
      return true;
    case index::RESISTANCE_ALL_ADD:
      return stat->restore_resistance_all(in_cooltime_id);
    case index::BERSERKER:
      return util_ability_use::instance().berserker_end(in_unit, in_cooltime_id, true);
    default:
      return false;
  }
}

}  // namespace ns_unit
