/*
 * Builds damage-over-time records that each own their attack number, whether made from raw values
 * or from another record.
 */
#include "src/model/battle/unit/hurt_dps_data.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

hurt_dps_data::hurt_dps_data(const number* in_attack, float in_ratio, ns_buff::buff_enum::index in_buff_index,
                             unit_enum::unit_type in_unit_type, int in_unit_index, unit* in_unit)
    : attack_(in_attack ? std::make_shared<number>(*in_attack) : nullptr),
      ratio_(in_ratio),
      buff_index_(in_buff_index),
      unit_type_(in_unit_type),
      unit_index_(in_unit_index),
      unit_(in_unit) {}

// The number is cloned because copying the shared pointer would leave both records sharing one
// attack. A null source keeps the member defaults: no attack, ratio 0, index -1.
hurt_dps_data::hurt_dps_data(const hurt_dps_data* in_source) {
  if (!in_source) return;
  attack_ = in_source->attack_ ? std::make_shared<number>(*in_source->attack_) : nullptr;
  ratio_ = in_source->ratio_;
  buff_index_ = in_source->buff_index_;
  unit_type_ = in_source->unit_type_;
  unit_index_ = in_source->unit_index_;
  unit_ = in_source->unit_;
}

}  // namespace ns_unit
