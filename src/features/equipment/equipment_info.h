// ns_equipment::equipment_info: one piece of equipment a side owns: its reinforcement level,
// awakening, spare copies (cards), element, new and lock marks, linked to its table row, and its
// abilities at the current level and awakening (equip: while worn; have: while owned), built on
// first read and again whenever the level or awakening is written. Owned by its type's struct
// in the side's store (equipment_info_mgr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class equipment_info {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info";
  using property_index = ns_property::property_enum::index;
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;
  using ability_list_ptr = std::shared_ptr<ability_list>;

  // A new item of a row: level 1, awakening 0, no cards, no element, new, unlocked.
  explicit equipment_info(std::shared_ptr<equipment_data> in_data)
      : equipment_index_(in_data ? in_data->index : -1), data_(std::move(in_data)) {}
  // An item of an index whose row is looked up later (set_data).
  explicit equipment_info(int in_equipment_index) : equipment_index_(in_equipment_index) {}

  int equipment_index() const { return equipment_index_; }
  int lv() const { return lv_; }
  // Levels below 1 are ignored; otherwise the abilities are rebuilt.
  void set_lv(int in_value);
  int awakening() const { return awakening_; }
  // Negative values are ignored; otherwise the abilities are rebuilt.
  void set_awakening(int in_value);
  std::int64_t card() const { return card_; }
  // Negative values are ignored.
  void set_card(std::int64_t in_value) {
    if (in_value >= 0) card_ = in_value;
  }
  property_index property() const { return property_; }
  void set_property(property_index in_value) { property_ = in_value; }
  bool is_new() const { return is_new_; }
  void set_is_new(bool in_value) { is_new_ = in_value; }
  bool is_lock() const { return is_lock_; }
  void set_is_lock(bool in_value) { is_lock_ = in_value; }

  const std::shared_ptr<equipment_data>& data() const { return data_; }
  // Links the row (looked up again after a load) and forgets the abilities.
  void set_data(std::shared_ptr<equipment_data> in_data);
  // The row's values; -1 (or "") without a row.
  equipment_enum::type type() const { return data_ ? data_->type : equipment_enum::type::NONE; }
  equipment_enum::grade grade() const { return data_ ? data_->grade : equipment_enum::grade::NONE; }
  int type_order() const { return data_ ? data_->type_order : -1; }
  int grade_order() const { return data_ ? data_->grade_order : -1; }
  int star() const { return data_ ? data_->star : -1; }
  int name_sub_type() const { return data_ ? data_->name_sub_type() : -1; }
  std::string name() const { return data_ ? data_->name : std::string(); }
  // Only armours have a level cap: their armour row's maximum level (above 0) reached.
  bool is_lv_max() const;

  // The abilities at the current level and awakening; null without a row or abilities.
  const ability_list_ptr& ability_equip_list() const;
  const ability_list_ptr& ability_have_list() const;

 private:
  void rebuild_abilities();

  int equipment_index_ = -1;
  int lv_ = 1;
  int awakening_ = 0;
  std::int64_t card_ = 0;
  property_index property_ = property_index::NONE;
  bool is_new_ = true;
  bool is_lock_ = false;
  std::shared_ptr<equipment_data> data_;
  mutable bool did_build_abilities_ = false;
  mutable ability_list_ptr ability_equip_list_;
  mutable ability_list_ptr ability_have_list_;
};

}  // namespace ns_equipment
