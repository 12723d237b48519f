// ns_bullet::bullet_unit_data: one row of the bullet-unit table: its index and the bullets of a
// normal attack, in the order of the record's five slots without the empty ones (possibly none).
// Read-only once the table holds it.
#pragma once

#include <vector>

#include "src/model/battle/objects/bullet/json_bullet_unit_data.h"
#include "src/model/battle/unit/unit_bullet_info.h"

namespace ns_bullet {

class bullet_unit_data {
 public:
  bullet_unit_data() = default;
  explicit bullet_unit_data(const json_bullet_unit_data& in_data) { load(in_data); }

  // Fills the row from a record; true.
  bool load(const json_bullet_unit_data& in_data) {
    index_ = in_data.i;
    bullet_info_list_.clear();
    for (int bullet : {in_data.bu1_i, in_data.bu2_i, in_data.bu3_i, in_data.bu4_i, in_data.bu5_i}) {
      if (bullet != -1) bullet_info_list_.emplace_back(static_cast<bullet_enum::index>(bullet));
    }
    return true;
  }

  int index() const { return index_; }
  const std::vector<ns_unit::unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }

 private:
  int index_ = -1;
  std::vector<ns_unit::unit_bullet_info> bullet_info_list_;
};

}  // namespace ns_bullet
