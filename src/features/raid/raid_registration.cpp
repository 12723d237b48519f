/*
 * Connects the raid to the game in a single call on the registrar. Battle parts, scene, templates,
 * listener and popups are handed over as objects or builder functions. The scene namer and the
 * reset are lambdas that capture nothing and fetch the managers when they run. The reset brings
 * the raid's process-wide managers back to their starting state, since they are not rebuilt with a
 * scene.
 */
#include "src/features/raid/raid_registration.h"

#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_monster_rule.h"
#include "src/features/raid/nightcat/standard_data_mgr.h"
#include "src/features/raid/raid_listener.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/raid/scene/ui/scene_raid_nightcat_builder.h"
#include "src/features/raid/ui/overview/raid_nightcat_overview.h"
#include "src/features/raid/ui/result/raid_nightcat_result.h"
#include "src/features/raid/ui/raid_ranking_page.h"
#include "src/model/battle/objects/team/util_make_reserved_raid_nightcat.h"
#include "src/services/registrar.h"

// Both battle objects below are function statics: they are made on the first call and live on
// after it returns, so a reference kept to them stays valid.
void raid_registration::add(tenthwave::registrar& io_registrar) {
  // The raid scene lines up its boss, whose HP the raid keeps.
  static ns_team::util_make_reserved_raid_nightcat boss;
  static ns_raid_nightcat::raid_nightcat_monster_rule boss_hp;
  io_registrar.scene_team_maker(boss);
  io_registrar.scene_monster_rule(boss_hp);
  // The RAID_NIGHTCAT scene is the night cat raid's battle (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_raid_nightcat::scene_raid_nightcat_builder::register_scene);
  // The lobby's ranking page's list row.
  io_registrar.templates(&ns_raid_nightcat::overview::ranking::part_ranking::register_templates);
  // Scenes of type RAID get their name from raid_mgr, which knows RAID_NIGHTCAT alone; another
  // raid scene would be named with an empty string until str_name covers it.
  io_registrar.scene_namer(ns_scene::scene_enum::type::RAID, [](ns_scene::scene_enum::index in_scene) {
    return ns_raid::raid_mgr::instance().str_name(in_scene);
  });
  // An ended season's reward on entering the game.
  io_registrar.listener(ns_raid_nightcat::raid_listener::instance());
  // The lobby and the two result popups.
  using popup = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.templates(&ns_raid_nightcat::overview::raid_nightcat_overview::register_templates);
  io_registrar.popup({.index = popup::RAID_NIGHTCAT_LOBBY, .path = "raid_nightcat", .file = "raid_nightcat_overview",
                      .layer = layer::POPUP},
                     &ns_raid_nightcat::overview::raid_nightcat_overview::build);
  // Both result popups switch back off, while the lobby keeps the field's default. The battle
  // result is hidden by the raid controller's onExitYes, which also lifts the pause and asks for
  // the main scene.
  io_registrar.popup({.index = popup::RAID_NIGHTCAT_RESULT, .path = "raid_nightcat", .file = "raid_nightcat_result",
                      .layer = layer::POPUP, .back = false},
                     &ns_raid_nightcat::result::raid_nightcat_result::build);
  io_registrar.popup({.index = popup::RAID_NIGHTCAT_RESULT_PERIOD, .path = "raid_nightcat",
                      .file = "raid_nightcat_result_period", .layer = layer::POPUP, .back = false},
                     &ns_raid_nightcat::period_result::raid_nightcat_result_period::build);
  // A raid manager that gains state of its own needs a line here, or that state survives the
  // reset.
  io_registrar.reset([] {
    ns_raid_nightcat::raid_nightcat_mgr::instance().init();
    ns_raid_nightcat::raid_nightcat_connect_mgr::instance().init();
    ns_raid_nightcat::standard_data_mgr::instance().init();
    // The start and end countdowns are separate singletons, so each is stopped by itself.
    ns_raid_nightcat::raid_nightcat_start_cooltime_info_mgr::instance().stop_timer();
    ns_raid_nightcat::raid_nightcat_end_cooltime_info_mgr::instance().stop_timer();
    // Clearing drops the subscribers too: whoever wants these events after a reset has to
    // subscribe again.
    ns_raid::raid_mgr::instance().event_start_fail.clear();
    ns_raid::raid_mgr::instance().event_info_refresh.clear();
  });
}
