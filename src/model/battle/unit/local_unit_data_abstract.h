// ns_unit::local_unit_data_abstract<Row, Json>: the base of the unit tables (hero, level-up,
// growth, soldier, monster): each record becomes a row through the row's own load, and rows are
// keyed by position. The rosters key their entries by a row's own index while every lookup goes
// through the position, so once loaded a row whose index is not its position would be found as
// another unit: it is dropped, with an error line naming the table, the position and the index.
// After a language change every row re-reads its texts. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/local_data_abstract.h"
#include "src/framework/core/log_mgr.h"

namespace ns_unit {

template <class Row, class Json>
class local_unit_data_abstract : public local_json_data::local_data_abstract<Row, Json> {
  using base = local_json_data::local_data_abstract<Row, Json>;

 public:
  using typename base::data_ptr;
  using typename base::json_ptr;

  // A row from the record (null for a null record).
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<Row>();
    row->load(in_data.get());
    return row;
  }
  bool load_complete() override {
    drop_misplaced_rows();
    return true;
  }
  // Every row's texts again, in key order; false when no row is loaded.
  bool reset_str() {
    if (!this->data_ || this->data_->count() < 1) return false;
    for (int key : this->data_->index_list()) {
      if (const data_ptr row = this->data_->get_item(key)) row->reset_str();
    }
    return true;
  }

 protected:
  local_unit_data_abstract(std::string in_tag, std::string in_filename)
      : base(std::move(in_tag), std::move(in_filename)) {}

 private:
  void drop_misplaced_rows() {
    if (!this->data_) return;
    std::vector<int> misplaced;
    for (int key : this->data_->index_list()) {
      const data_ptr row = this->data_->get_item(key);
      if (row && static_cast<int>(row->index()) != key) misplaced.push_back(key);
    }
    for (int key : misplaced) {
      const int index = static_cast<int>(this->data_->get_item(key)->index());
      this->data_->remove(key);
      log_mgr::instance().log_error(this->tag_,
                                    "row " + std::to_string(key) + " has index " + std::to_string(index) + ": dropped");
    }
  }
};

}  // namespace ns_unit
