// ns_dungeon::dungeon_lv_local_data<Row, Json>: a dungeon's level table: rows keyed by their file
// position, looked up by their level. Each dungeon's loader is this table under its own label and
// file.
#pragma once

#include <memory>
#include <string>

#include "src/framework/core/local_data_abstract.h"

namespace ns_dungeon {

template <class Row, class Json>
class dungeon_lv_local_data : public local_json_data::local_data_abstract<Row, Json> {
  using base = local_json_data::local_data_abstract<Row, Json>;

 public:
  using typename base::data_ptr;
  using typename base::json_ptr;

  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    auto row = std::make_shared<Row>();
    if (!row->load(in_data.get())) return nullptr;
    return row;
  }

  // The first row in file order whose level is in_lv; null for a level of 0 or less or none.
  data_ptr get_data_using_lv(int in_lv) const {
    if (in_lv <= 0 || !this->data_) return nullptr;
    for (int key : this->data_->index_list()) {
      data_ptr row = this->data_->get_item(key);
      if (row && row->lv() == in_lv) return row;
    }
    return nullptr;
  }

 protected:
  dungeon_lv_local_data(std::string in_tag, std::string in_filename) : base(std::move(in_tag), std::move(in_filename)) {}
};

}  // namespace ns_dungeon
