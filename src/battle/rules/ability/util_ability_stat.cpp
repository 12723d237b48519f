/*
 * Turns the stat entries of a unit's abilities into lasting stat buffs. One call handles either
 * the ratio abilities or the absolute ones, going from index to entry, to maker item, to buff
 * type, so laying both kinds takes two calls.
 */
#include "src/battle/rules/ability/util_ability_stat.h"

#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/rules/ability/ability_container.h"
#include "src/battle/rules/ability/ability_container_data_stat.h"
#include "src/battle/rules/ability/ability_mgr.h"
#include "src/battle/rules/converter_ability_stat_mgr.h"
#include "src/battle/rules/stat/unit_stat.h"

namespace ns_unit {

bool util_ability_stat::buff_stat_pass(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                       bool in_is_ratio) const {
  if (!in_stat || !in_ability_data || !in_ability_data->index_list()) return false;
  const ns_ability::ability_mgr& abilities = ns_ability::ability_mgr::instance();
  // A copy, so the loop does not depend on the container's own list staying unchanged while buffs
  // are laid.
  const std::vector<ns_ability::ability_enum::index> indices = *in_ability_data->index_list();
  for (const ns_ability::ability_enum::index index : indices) {
    if (index == ns_ability::ability_enum::index::NONE) continue;
    const auto* entry = dynamic_cast<const ns_ability::ability_container_data_stat*>(in_ability_data->get_item(index).get());
    // The cast gives null for an entry of another kind, which has no stat values to lay.
    if (!entry || entry->count() == 0) continue;
    const stat_enum::index stat = converter_ability_stat_mgr::instance().get_stat_type(index);
    if (stat == stat_enum::index::NONE || abilities.is_percent_ratio(index) != in_is_ratio) continue;
    if (stat == stat_enum::index::MULTI) continue;
    const bool is_sub = abilities.is_sub_type(index);
    for (int k = 0; k < entry->count(); ++k) {
      const auto item = entry->get_item(k);
      if (!item) continue;
      for (const stat_enum::buff_type type : item->index_list()) {
        float value = item->get_buff_value(type);
        if (value == 0.0f) continue;
        // A stored 5 of a reducing ability is laid as -5.
        if (is_sub) value = -value;
        if (in_is_ratio) {
          in_stat->buff_stat(stat, value, ns_buff::buff_enum::ID_TYPE_INFINITY, type, item->maker_team(),
                             item->maker_unit_id());
        } else {
          in_stat->buff_stat_value(stat, value, ns_buff::buff_enum::ID_TYPE_INFINITY, type, item->maker_team(),
                                   item->maker_unit_id());
        }
      }
    }
  }
  // Tells that the list held an index, not that a buff was laid: true also comes back when every
  // entry was skipped.
  return !indices.empty();
}

}  // namespace ns_unit
