// ns_ability::ability_container: the abilities one holder has (a unit's brain, a roster entry, a
// part of the team-wide buffs), each index held once, in the order the indices arrived. This form
// holds the numbers records; the entry kinds by effect (flags, numbers, stat sums by maker), their
// merging, copying and withdrawal by maker join it with the ability rules. Owned by its holder;
// after dispose it holds nothing until init.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/battle/rules/ability/ability_stat_data.h"
#include "src/core/data_struct.h"
#include "src/core/disposable_interface.h"

namespace ns_ability {

class ability_container : public disposable_interface {
 public:
  static constexpr const char* TAG = "ability_container";

  ability_container() { init(); }
  ability_container(const ability_container&) = delete;
  ability_container& operator=(const ability_container&) = delete;

  // A new empty collection; true.
  bool init();
  void dispose() override { items_.reset(); }

  // Stores a copy of the numbers under their index, replacing an older record in place; false
  // for NONE or after dispose.
  bool add_item(const ability_stat_data& in_data);
  // The numbers of an index; null for NONE or none.
  std::shared_ptr<const ability_stat_data> get_ability_stat_data(ability_enum::index in_index) const;
  // The held indices in arrival order; null after dispose.
  const std::vector<ability_enum::index>* index_list() const { return items_ ? &items_->index_list() : nullptr; }

  // The holder's name, for texts and logs.
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string in_name) { unit_name_ = std::move(in_name); }

 private:
  std::unique_ptr<data_struct<ability_enum::index, std::shared_ptr<const ability_stat_data>>> items_;
  std::string unit_name_;
};

}  // namespace ns_ability
