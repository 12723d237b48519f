// ns_equipment::equipment_info: one piece of equipment a side owns: its reinforcement level,
// awakening, spare copies (cards), element and lock, linked to its table row. Owned by its store
// (equipment_info_mgr).
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/rules/property_enum.h"
#include "src/features/equipment/equipment_data.h"

namespace ns_equipment {

class equipment_info {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info";
  using property_index = ns_property::property_enum::index;

  // A new item: level 1, awakening 0, no cards, no element, unlocked.
  explicit equipment_info(std::shared_ptr<equipment_data> in_data)
      : equipment_index_(in_data ? in_data->index : -1), data_(std::move(in_data)) {}

  int equipment_index() const { return equipment_index_; }
  int lv() const { return lv_; }
  // Levels below 1 are ignored.
  void set_lv(int in_value) {
    if (in_value >= 1) lv_ = in_value;
  }
  int awakening() const { return awakening_; }
  void set_awakening(int in_value) {
    if (in_value >= 0) awakening_ = in_value;
  }
  std::int64_t card() const { return card_; }
  void set_card(std::int64_t in_value) {
    if (in_value >= 0) card_ = in_value;
  }
  property_index property() const { return property_; }
  void set_property(property_index in_value) { property_ = in_value; }
  bool is_lock() const { return is_lock_; }
  void set_is_lock(bool in_value) { is_lock_ = in_value; }
  const std::shared_ptr<equipment_data>& data() const { return data_; }

 private:
  int equipment_index_ = -1;
  int lv_ = 1;
  int awakening_ = 0;
  std::int64_t card_ = 0;
  property_index property_ = property_index::NONE;
  bool is_lock_ = false;
  std::shared_ptr<equipment_data> data_;
};

}  // namespace ns_equipment
