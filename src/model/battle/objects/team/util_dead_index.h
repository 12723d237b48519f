// ns_team::util_dead_index: one side's records of its heroes and soldiers that died a normal
// death, in death order, so that a revival can bring back exactly that unit later in the same
// battle. Owned by the side's team container; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_revival_data.h"

namespace ns_team {

class util_dead_index {
 public:
  static constexpr const char* TAG = "ns_team.util_dead_index";
  using record = std::shared_ptr<ns_unit::unit_revival_data>;
  using unit_type = ns_unit::unit_enum::unit_type;

  util_dead_index() { init(); }

  // A new empty list in place of the old one.
  void init() { items_ = std::make_unique<std::vector<record>>(); }
  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  // Appended; false for none or without list.
  bool add(record in_record);
  // The oldest record of that unit id, taken out; null for a negative id or none.
  record pop(int in_unit_id);
  // Position of the oldest record of that unit id; -1 when none.
  int get_list_index(int in_unit_id) const;
  record get_item(int in_position) const;
  // The newest record of that kind (any when NONE) and row (any when negative); null when none.
  record get_last_dead_item(unit_type in_unit_type, int in_unit_index) const;
  // The oldest record of exactly that kind and row out; false when none.
  bool remove(unit_type in_unit_type, int in_unit_index);
  // remove of each record's kind and row in order; true when the list was not empty.
  bool remove_items(const std::vector<record>& in_records);
  // Every record out; false without list.
  bool reset();
  void dispose() { items_.reset(); }

 private:
  std::unique_ptr<std::vector<record>> items_;
};

}  // namespace ns_team
