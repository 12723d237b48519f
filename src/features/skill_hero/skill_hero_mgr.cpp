#include "src/features/skill_hero/skill_hero_mgr.h"

#include "src/features/skill_hero/local_data.h"

namespace ns_skill_hero {

skill_hero_mgr& skill_hero_mgr::instance() {
  static skill_hero_mgr mgr;
  return mgr;
}

std::shared_ptr<skill_hero_data> skill_hero_mgr::get_data(skill_hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

}  // namespace ns_skill_hero
