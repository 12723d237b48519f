/*
 * Forwards the row lookups of hero_stat_info to the hero manager; kept out of line, they spare the
 * template's header from including hero_mgr.h.
 */
#include "src/model/battle/unit/hero/hero_stat_info.h"

#include "src/model/battle/unit/hero/hero_mgr.h"

namespace ns_unit::hero {

std::shared_ptr<hero_levelup_data> get_stat_row(hero_enum::levelup_index in_index) {
  return hero_mgr::instance().get_levelup_data(in_index);
}

std::shared_ptr<hero_growth_data> get_stat_row(hero_enum::growth_index in_index) {
  return hero_mgr::instance().get_growth_data(in_index);
}

}  // namespace ns_unit::hero
