#include "src/features/raid/raid_registration.h"

#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_monster_rule.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/raid/scene/ui/scene_raid_nightcat_builder.h"
#include "src/model/battle/objects/team/util_make_reserved_raid_nightcat.h"
#include "src/services/registrar.h"

void raid_registration::add(tenthwave::registrar& io_registrar) {
  // The raid scene lines up its boss, whose HP the raid keeps.
  static ns_team::util_make_reserved_raid_nightcat boss;
  static ns_raid_nightcat::raid_nightcat_monster_rule boss_hp;
  io_registrar.scene_team_maker(boss);
  io_registrar.scene_monster_rule(boss_hp);
  // The RAID_NIGHTCAT scene is the night cat raid's battle (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_raid_nightcat::scene_raid_nightcat_builder::register_scene);
  io_registrar.scene_namer(ns_scene::scene_enum::type::RAID, [](ns_scene::scene_enum::index in_scene) {
    return ns_raid::raid_mgr::instance().str_name(in_scene);
  });
  io_registrar.reset([] {
    ns_raid_nightcat::raid_nightcat_mgr::instance().init();
  });
}
