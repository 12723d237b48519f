// ns_equipment::equipment_info_struct: the items of one equipment type a side owns, keyed by
// equipment index in the order first received. One per type in the side's store.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/features/equipment/equipment_info.h"

namespace ns_equipment {

class equipment_info_struct {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info_struct";
  using info_ptr = std::shared_ptr<equipment_info>;

  explicit equipment_info_struct(equipment_enum::type in_type) : type_(in_type) {}

  equipment_enum::type type() const { return type_; }
  const std::vector<int>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  // Null for a negative index or an item not owned.
  info_ptr get_info_using_equipment_index(int in_equipment_index) const {
    return in_equipment_index < 0 ? nullptr : items_.get_item(in_equipment_index);
  }
  // One more copy of a row of this type: a new item, or a card more on an owned one (held at the
  // 64-bit maximum); null for no row, another type or a second armour (armours are unique).
  info_ptr push_item(const std::shared_ptr<equipment_data>& in_data);
  // Stores a loaded item under its index (replacing one there); false for a null item.
  bool put_item(info_ptr in_info);
  void reset() { items_.reset(); }

 private:
  equipment_enum::type type_ = equipment_enum::type::NONE;
  data_struct<int, info_ptr> items_;
};

}  // namespace ns_equipment
