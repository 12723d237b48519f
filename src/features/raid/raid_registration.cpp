#include "src/features/raid/raid_registration.h"

#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_monster_rule.h"
#include "src/features/raid/nightcat/standard_data_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/raid/ui/raid_ranking_page.h"
#include "src/model/battle/objects/team/util_make_reserved_raid_nightcat.h"
#include "src/services/registrar.h"

void raid_registration::add(tenthwave::registrar& io_registrar) {
  // The raid scene lines up its boss, whose HP the raid keeps.
  static ns_team::util_make_reserved_raid_nightcat boss;
  static ns_raid_nightcat::raid_nightcat_monster_rule boss_hp;
  io_registrar.scene_team_maker(boss);
  io_registrar.scene_monster_rule(boss_hp);
  // The lobby's ranking page's list row.
  io_registrar.templates(&ns_raid_nightcat::overview::ranking::part_ranking::register_templates);
  io_registrar.scene_namer(ns_scene::scene_enum::type::RAID, [](ns_scene::scene_enum::index in_scene) {
    return ns_raid::raid_mgr::instance().str_name(in_scene);
  });
  io_registrar.reset([] {
    ns_raid_nightcat::raid_nightcat_mgr::instance().init();
    ns_raid_nightcat::raid_nightcat_connect_mgr::instance().init();
    ns_raid_nightcat::standard_data_mgr::instance().init();
    ns_raid_nightcat::raid_nightcat_start_cooltime_info_mgr::instance().stop_timer();
    ns_raid_nightcat::raid_nightcat_end_cooltime_info_mgr::instance().stop_timer();
    ns_raid::raid_mgr::instance().event_start_fail.clear();
    ns_raid::raid_mgr::instance().event_info_refresh.clear();
  });
}
