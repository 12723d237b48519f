/*
 * Keeps the records in one vector in the order they were added, so a forward search finds the
 * oldest match and a backward one the newest. After dispose the list is null and every method
 * answers as if nothing were found, until init makes a new one.
 */
#include "src/model/battle/objects/team/util_dead_index.h"

#include <algorithm>

namespace ns_team {

// Null records are refused here because the searches dereference entries unchecked.
bool util_dead_index::add(record in_record) {
  if (!in_record || !items_) return false;
  items_->push_back(std::move(in_record));
  return true;
}

int util_dead_index::get_list_index(int in_unit_id) const {
  if (in_unit_id < 0 || !items_) return -1;
  for (std::size_t i = 0; i < items_->size(); ++i) {
    if ((*items_)[i]->unit_id() == in_unit_id) return static_cast<int>(i);
  }
  return -1;
}

// The record is copied out before the erase, which keeps it alive for the caller.
util_dead_index::record util_dead_index::pop(int in_unit_id) {
  const int at = get_list_index(in_unit_id);
  if (at < 0) return nullptr;
  record found = (*items_)[static_cast<std::size_t>(at)];
  items_->erase(items_->begin() + at);
  return found;
}

util_dead_index::record util_dead_index::get_item(int in_position) const {
  if (in_position < 0 || in_position >= count()) return nullptr;
  return (*items_)[static_cast<std::size_t>(in_position)];
}

// With SOLDIER rows 4, 7, 4 recorded, asking for row 4 gives the third record, while remove would
// erase the first.
util_dead_index::record util_dead_index::get_last_dead_item(unit_type in_unit_type, int in_unit_index) const {
  if (!items_) return nullptr;
  for (auto it = items_->rbegin(); it != items_->rend(); ++it) {
    if (in_unit_type != unit_type::NONE && (*it)->unit_type() != in_unit_type) continue;
    if (in_unit_index >= 0 && (*it)->unit_index() != in_unit_index) continue;
    return *it;
  }
  return nullptr;
}

bool util_dead_index::remove(unit_type in_unit_type, int in_unit_index) {
  if (!items_ || items_->empty()) return false;
  const auto at = std::find_if(items_->begin(), items_->end(), [&](const record& r) {
    return r->unit_type() == in_unit_type && r->unit_index() == in_unit_index;
  });
  if (at == items_->end()) return false;
  items_->erase(at);
  return true;
}

// Matches by kind and row, not by pointer, and each entry takes out at most one record.
bool util_dead_index::remove_items(const std::vector<record>& in_records) {
  if (in_records.empty()) return false;
  for (const record& r : in_records) {
    if (r) remove(r->unit_type(), r->unit_index());
  }
  return true;
}

bool util_dead_index::reset() {
  if (!items_) return false;
  items_->clear();
  return true;
}

}  // namespace ns_team
