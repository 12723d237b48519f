/*
 * Builds the make record for a monster that another unit summons. The short form unpacks the
 * summoner and hands over to the full form, which checks the request, has make_base_stat work out
 * a stat set if the maker's stats are wanted, and then draws an id from the target list. The
 * ratios come from the monster's table row unless the caller gives its own; monster_mgr supplies
 * that row and also builds the stat set.
 */
#include "src/model/battle/unit/monster/util_make_data.h"

#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"

namespace ns_unit::monster {

// Works as an allow list: a make type not named here, including one added to the enum later,
// yields no record.
bool util_make_data::is_summon_make_type(unit_enum::make_type in_make_type) {
  switch (in_make_type) {
    case unit_enum::make_type::SUMMON_USING_ATTACK:
    case unit_enum::make_type::SUMMON_USING_SKILL:
    case unit_enum::make_type::SUMMON_USING_ABILITY:
    case unit_enum::make_type::DROOBY:
    case unit_enum::make_type::MONSTER_CARD: return true;
    default: return false;
  }
}

std::shared_ptr<monster_make_data> util_make_data::make_data_using_summon(
    monster_enum::index in_index, const unit* in_summoner, unit_list_abstract* in_list, float in_add_attack_ratio,
    float in_add_hp_ratio, float in_duration, bool in_use_maker_stat, const obj_list& in_additional_info_list,
    unit_enum::make_type in_make_type) const {
  if (in_index == monster_enum::index::NONE || !in_list || !in_summoner) return nullptr;
  // Both base ratios go in as -1, which get_base_ratio turns into the row's own.
  return make_data_using_summon(in_index, in_list, in_summoner->stat(), in_summoner->ability_data(), in_make_type,
                                in_summoner->lv(), in_summoner->id(), -1.0f, -1.0f, in_add_attack_ratio,
                                in_add_hp_ratio, in_duration, in_use_maker_stat, in_additional_info_list);
}

std::shared_ptr<monster_make_data> util_make_data::make_data_using_summon(
    monster_enum::index in_index, unit_list_abstract* in_list, const unit_stat* in_summoner_stat,
    const ns_ability::ability_container* in_summoner_abilities, unit_enum::make_type in_make_type,
    std::int64_t in_summoner_lv, int in_summoner_id, float in_base_attack_ratio, float in_base_hp_ratio,
    float in_add_attack_ratio, float in_add_hp_ratio, float in_duration, bool in_use_maker_stat,
    const obj_list& in_additional_info_list) const {
  if (!is_summon_make_type(in_make_type)) return nullptr;
  if (in_index == monster_enum::index::NONE || !in_list || !in_summoner_stat) return nullptr;
  const std::shared_ptr<monster_data> row = monster_mgr::instance().get_data(in_index);
  if (!row) return nullptr;
  std::shared_ptr<unit_stat> stat;
  if (in_use_maker_stat) {
    stat = make_base_stat(row.get(), in_summoner_stat, in_summoner_abilities, in_base_attack_ratio, in_base_hp_ratio,
                          in_add_attack_ratio, in_add_hp_ratio);
  }
  // Drawn only after the checks above, so a refused request uses up no id. A null stat does not
  // stop the record: it is then built without a stat set, just as when in_use_maker_stat is false.
  const int id = in_list->add_item_id();
  if (id < 0) return nullptr;
  return std::make_shared<monster_make_data>(id, static_cast<int>(in_index), in_summoner_lv, -1, in_list->team(),
                                             in_duration, in_make_type, in_summoner_id, std::move(stat),
                                             in_additional_info_list, 0.0f);
}

std::shared_ptr<unit_stat> util_make_data::make_base_stat(const monster_data* in_data,
                                                          const unit_stat* in_summoner_stat,
                                                          const ns_ability::ability_container*,
                                                          float in_base_attack_ratio, float in_base_hp_ratio,
                                                          float in_add_attack_ratio, float in_add_hp_ratio) const {
  if (!in_data || !in_summoner_stat) return nullptr;
  // With a base of -1, a row ratio of 0.5 and an added 0.2, the attack ratio is 0.7. A base of
  // exactly 0 counts as given and leaves only the added 0.2.
  const float attack_ratio = get_base_ratio(in_base_attack_ratio, in_data->attack_ratio()) + in_add_attack_ratio;
  const float hp_ratio = get_base_ratio(in_base_hp_ratio, in_data->hp_ratio()) + in_add_hp_ratio;
  return monster_mgr::instance().make_stat_using_unit(in_data->monster_index(), in_data->base_stat().get(),
                                                      in_summoner_stat, attack_ratio, hp_ratio);
}

}  // namespace ns_unit::monster
