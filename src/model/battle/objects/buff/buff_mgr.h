// ns_buff::buff_mgr: answers from the buff table. Stateless; made on first use.
#pragma once

#include <memory>

#include "src/model/battle/objects/buff/buff_data.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/buff/local_data.h"

namespace ns_buff {

class buff_mgr {
 public:
  static constexpr const char* TAG = "ns_buff.buff_mgr";

  static buff_mgr& instance() {
    static buff_mgr mgr;
    return mgr;
  }

  // The table row, or null.
  std::shared_ptr<buff_data> get_data(int in_buff_index) const {
    return local_data::instance().get_data_using_index(in_buff_index);
  }
  std::shared_ptr<buff_data> get_data(buff_enum::index in_buff_index) const {
    return get_data(static_cast<int>(in_buff_index));
  }
  // False without a row.
  bool is_dps_attack(buff_enum::index in_buff_index) const {
    const auto row = get_data(in_buff_index);
    return row && row->is_dps_attack();
  }
  bool is_duration_need(buff_enum::index in_buff_index) const {
    const auto row = get_data(in_buff_index);
    return row && row->is_duration_need();
  }
  // No debuff's probability can be reduced.
  bool is_enable_prob_reduce_debuff(buff_enum::index) const { return false; }
  bool is_enable_prob_reduce_debuff(const buff_data&) const { return false; }

 private:
  buff_mgr() = default;
};

}  // namespace ns_buff
