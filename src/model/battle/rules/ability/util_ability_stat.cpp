/*
 * Lays the stat abilities of a container onto a stat set in one filtered walk. buff_stat_pass goes
 * over the index list and hands each stat entry to buff_stat_internal, which maps the ability to
 * its stat, drops it when it belongs to the other pass, and adds the buffs. The ratio and value
 * passes differ only in the flag they give.
 */
#include "src/model/battle/rules/ability/util_ability_stat.h"

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_container_data_stat.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/converter_ability_stat_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"

namespace ns_unit {

bool util_ability_stat::buff_stat_pass(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                                       bool in_is_percent) const {
  if (!in_stat || !in_ability_data) return false;
  const auto* indices = in_ability_data->index_list();
  if (!indices) return false;
  // The rebuild may change nothing in the container, but walk a copy all the same.
  const std::vector<ability> list = *indices;
  for (const ability index : list) {
    if (index == ability::NONE) continue;
    // Null when the item is missing or is another kind of container data; such an ability is
    // passed over.
    const auto entry = std::dynamic_pointer_cast<ns_ability::ability_container_data_stat>(
        in_ability_data->get_item(index));
    if (entry) buff_stat_internal(in_stat, index, *entry, in_is_percent);
  }
  // Speaks of the index list, not of buffs laid: true even when every ability was filtered out.
  return !list.empty();
}

void util_ability_stat::buff_stat_internal(unit_stat* in_stat, ability in_index,
                                           const ns_ability::ability_container_data_stat& in_entry,
                                           bool in_is_percent) const {
  if (in_entry.count() == 0) return;
  const stat_enum::index stat = converter_ability_stat_mgr::instance().get_stat_type(in_index);
  const auto& abilities = ns_ability::ability_mgr::instance();
  // With in_is_percent true an absolute ability stops here and is left to the value pass, so no
  // ability is laid by both.
  if (stat == stat_enum::index::NONE || abilities.is_percent_ratio(in_index) != in_is_percent) return;
  if (stat == stat_enum::index::MULTI) return;
  const bool is_sub = abilities.is_sub_type(in_index);
  for (int i = 0; i < in_entry.count(); ++i) {
    const auto item = in_entry.get_item(i);
    if (!item) continue;
    for (const stat_enum::buff_type type : item->index_list()) {
      float value = item->get_buff_value(type);
      if (value == 0.0f) continue;
      // A lowering ability that holds 5 is laid as -5.
      if (is_sub) value = -value;
      if (in_is_percent) {
        in_stat->buff_stat(stat, value, ns_buff::buff_enum::ID_TYPE_INFINITY, type, item->maker_team(),
                           item->maker_unit_id());
      } else {
        in_stat->buff_stat_value(stat, value, ns_buff::buff_enum::ID_TYPE_INFINITY, type, item->maker_team(),
                                 item->maker_unit_id());
      }
    }
  }
}

}  // namespace ns_unit
