#include "src/features/buff_bless/buff_bless_mgr.h"

#include "src/core/game/lang_mgr.h"

namespace ns_buff_bless {

buff_bless_mgr& buff_bless_mgr::instance() {
  static buff_bless_mgr mgr;
  return mgr;
}

std::string buff_bless_mgr::str_name(buff_bless_enum::index in_index) const {
  if (in_index != buff_bless_enum::index::GOLDY) return std::string();
  return lang_mgr::instance().get_text("BUFF_BLESS_GOLDY");
}

bool buff_bless_mgr::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                         bool in_need_force) {
  return util_global_buff_.rebuild(in_scene, in_team, in_need_force, {});
}

}  // namespace ns_buff_bless
