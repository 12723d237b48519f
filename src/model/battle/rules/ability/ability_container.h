// ns_ability::ability_container: the abilities one holder has (a battle unit, a roster entry or
// one part of a side's team-wide buffs), each index once, further records of an index merged by
// the ability's container kind: PROB keeps the best numbers, STAT_CHANGE sums the values per
// source, ETC keeps the first maker's flag. Each entry remembers its maker (team and unit id) so
// that a dying maker's abilities can be withdrawn. Owned by its holder; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/rules/ability/ability_container_data.h"
#include "src/model/battle/rules/ability/ability_index_comparer.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"
#include "src/services/game/stat_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_ability {

class ability_container : public disposable_interface {
 public:
  static constexpr const char* TAG = "ability_container";
  using team_type = ns_team::team_enum::team_type;
  using buff_type = ns_unit::stat_enum::buff_type;
  using entry_ptr = std::shared_ptr<ability_container_data>;
  using table = data_struct<ability_enum::index, entry_ptr, ability_index_comparer, ability_index_comparer>;
  using unit_list = std::vector<engine::ref<ns_unit::unit>>;

  ability_container() { init(); }

  // An empty set of entries in place of the old one; true.
  bool init();

  // Adds or merges one ability made by that source. False for no record, an ability without a
  // table row or of kind ONCE, a team-wide ability unless in_is_enable_global_buff (team-wide
  // abilities reach units re-issued under their plain ability), and an ETC ability already held.
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, buff_type in_buff_type,
                       team_type in_maker_team, int in_maker_unit_id);
  // The same with the maker unit's team and id; false without a unit.
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, buff_type in_buff_type,
                       const ns_unit::unit* in_maker_unit);

  // Null for NONE or an index without entry.
  entry_ptr get_item(ability_enum::index in_index) const;
  // Stores the entry under the index, replacing an older one in place; false for NONE or none.
  bool add_item(ability_enum::index in_index, entry_ptr in_entry);
  // A live unit of the list is the entry's (base) maker.
  bool is_exist_item(const ability_container_data* in_entry, const unit_list* in_unit_list) const;
  // The record of a PROB entry; null for other kinds.
  std::shared_ptr<ability_stat_data> get_ability_stat_data(ability_enum::index in_index) const;
  // By the ability's kind: a STAT_CHANGE's summed value; a PROB entry's ratio (duration) unless
  // in_is_check_enable and its use roll fails; otherwise 0.
  float get_ratio(ability_enum::index in_index, bool in_is_check_enable) const;
  float get_duration(ability_enum::index in_index, bool in_is_check_enable) const;
  // A PROB entry's probability, without a roll; otherwise 0.
  float get_prob(ability_enum::index in_index) const;
  // A STAT_CHANGE entry's summed value; otherwise 0.
  float get_stat_value(ability_enum::index in_index) const;
  // An ETC entry's flag; otherwise false.
  bool get_bool_value(ability_enum::index in_index) const;
  bool has_ability_bool(ability_enum::index in_index) const { return get_bool_value(in_index); }
  // Withdraws what the maker unit added under the index (unless in_is_force, only from an entry it
  // made): a flag or numbers entry whole, a stat entry that maker's item (the entry with its last
  // item).
  bool remove_item(ability_enum::index in_index, const ns_unit::unit* in_maker_unit, bool in_is_force);
  // Every entry out; false without entries.
  bool reset();
  // True when the unit exists; nothing changes.
  bool reset_after_revival(const ns_unit::unit* in_unit) const { return in_unit != nullptr; }
  // Becomes a deep copy of the source (emptied first, also when the source is none); false for
  // none, else whether the source held an index.
  bool clone(const ability_container* in_src);
  // Merges the source's entries into this one, keeping their makers; with a target list only the
  // entries made by live units of it. False for none, else whether the source held an index.
  bool copy(const ability_container* in_src, const unit_list* in_target_unit_list);

  void dispose() override { items_.reset(); }

  // The held indices in insertion order; null after dispose.
  const std::vector<ability_enum::index>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string in_value) { unit_name_ = std::move(in_value); }

 private:
  // The merge of a PROB record: larger ratio, probability and duration and smaller cooldown win,
  // and the maker of a changed entry becomes the new maker.
  bool init_item_using_data(ability_enum::index in_index, const ability_stat_data* in_data, team_type in_maker_team,
                            int in_maker_unit_id);
  bool init_item_using_stat(ability_enum::index in_index, float in_value, buff_type in_buff_type,
                            team_type in_maker_team, int in_maker_unit_id);
  bool init_item_using_etc(ability_enum::index in_index, team_type in_maker_team, int in_maker_unit_id);
  // A deep copy of an entry by its kind.
  static entry_ptr copy_entry(const ability_container_data& in_entry);

  std::unique_ptr<table> items_;
  std::string unit_name_;
};

}  // namespace ns_ability
