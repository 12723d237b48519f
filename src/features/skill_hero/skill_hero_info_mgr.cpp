#include "src/features/skill_hero/skill_hero_info_mgr.h"

#include "src/core/serializer_codec.h"
#include "src/features/skill_hero/skill_hero_info_record.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_skill_hero::skill_hero_info_mgr_saved_data>;

namespace ns_skill_hero {

skill_hero_info_mgr* skill_hero_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<skill_hero_info_mgr>(in_team);
}

skill_hero_info_mgr::info_ptr skill_hero_info_mgr::get_item(team_type in_team, skill_hero_enum::index in_index) {
  skill_hero_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

skill_hero_info_mgr::info_ptr skill_hero_info_mgr::add_item(skill_hero_enum::index in_index) {
  if (get_item(in_index) || !skill_hero_mgr::instance().get_data(in_index)) return nullptr;
  auto made = std::make_shared<skill_hero_info>(in_index);
  add(in_index, made);
  return made;
}

}  // namespace ns_skill_hero
