#include "src/features/berserker/berserker_info.h"

#include "src/features/berserker/berserker_mgr.h"

namespace ns_berserker {

float berserker_info::duration() const {
  auto row = berserker_mgr::instance().get_data(index_);
  return row ? row->duration : 0.0f;
}

float berserker_info::charge_speed() const {
  auto row = berserker_mgr::instance().get_data(index_);
  return row ? row->charge_speed : 0.0f;
}

}  // namespace ns_berserker
