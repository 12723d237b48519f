#include "src/features/pvp/pvp_registration.h"

#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/scene/ui/scene_pvp_basic_builder.h"
#include "src/model/battle/objects/team/util_make_reserved_pvp_basic.h"
#include "src/services/registrar.h"

void pvp_registration::add(tenthwave::registrar& io_registrar) {
  // The PvP scene lines up the loaded opponent.
  static ns_team::util_make_reserved_pvp_basic opponent;
  io_registrar.scene_team_maker(opponent);
  // The PvP battle scene (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_pvp_basic::scene_pvp_basic_builder::register_scene);
  io_registrar.scene_namer(ns_scene::scene_enum::type::PVP, [](ns_scene::scene_enum::index in_scene) {
    return ns_pvp::pvp_mgr::instance().str_name(in_scene);
  });
  io_registrar.reset([] {
    ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  });
}
