#include "src/battle/unit/hero/hero_mgr.h"

#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/hero/local_growth_data.h"
#include "src/battle/unit/hero/local_levelup_data.h"

namespace ns_unit::hero {

hero_mgr& hero_mgr::instance() {
  static hero_mgr mgr;
  return mgr;
}

std::shared_ptr<hero_levelup_data> hero_mgr::get_levelup_data(hero_enum::levelup_index in_index) const {
  return local_levelup_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_growth_data> hero_mgr::get_growth_data(hero_enum::growth_index in_index) const {
  return local_growth_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_data> hero_mgr::get_data(hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

}  // namespace ns_unit::hero
