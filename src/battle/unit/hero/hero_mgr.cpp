#include "src/battle/unit/hero/hero_mgr.h"

#include "src/battle/unit/hero/local_data.h"

namespace ns_unit::hero {

hero_mgr& hero_mgr::instance() {
  static hero_mgr mgr;
  return mgr;
}

std::shared_ptr<hero_data> hero_mgr::get_data(hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

}  // namespace ns_unit::hero
