/*
 * Hands the PvP feature to the registrar: a maker for the opponent's line-up, the battle scene and
 * its name, the listener, four popups with their builders, and a reset callback. The builders are
 * passed as function pointers and the callbacks as lambdas without captures, so none of them
 * depends on a local of add. The managers are looked up when a callback runs, not while it is
 * being registered.
 */
#include "src/features/pvp/pvp_registration.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_daily_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_connect_mgr.h"
#include "src/features/pvp/pvp_listener.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/scene/ui/scene_pvp_basic_builder.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/features/pvp/ui/overview/pvp_basic_overview.h"
#include "src/features/pvp/ui/result/pvp_basic_result.h"
#include "src/model/battle/objects/team/util_make_reserved_pvp_basic.h"
#include "src/services/registrar.h"

void pvp_registration::add(tenthwave::registrar& io_registrar) {
  // The PvP scene lines up the loaded opponent.
  static ns_team::util_make_reserved_pvp_basic opponent;
  // The maker is a static local, so it outlives this call: a registrar that keeps a reference or
  // pointer to it still has a live object after add returns. A plain local would dangle there.
  io_registrar.scene_team_maker(opponent);
  // The PvP battle scene (over the shell's empty scene).
  io_registrar.scenes(&ns_scene_pvp_basic::scene_pvp_basic_builder::register_scene);
  io_registrar.scene_namer(ns_scene::scene_enum::type::PVP, [](ns_scene::scene_enum::index in_scene) {
    return ns_pvp::pvp_mgr::instance().str_name(in_scene);
  });
  io_registrar.listener(ns_pvp_basic::pvp_listener::instance());
  // The lobby and the result popups.
  using popup = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.templates(&ns_pvp_basic::overview::pvp_basic_overview::register_templates);
  io_registrar.popup({.index = popup::PVP_BASIC_OVERVIEW, .path = "pvp_basic", .file = "pvp_basic_overview", .layer = layer::POPUP},
                     &ns_pvp_basic::overview::pvp_basic_overview::build);
  // The designated initializers have to follow the order in which the fields are declared, and a
  // field left out keeps its default. The result popup therefore differs from the lobby in goods
  // and back alone.
  io_registrar.popup({.index = popup::PVP_BASIC_RESULT, .path = "pvp_basic", .file = "pvp_basic_result", .layer = layer::POPUP,
                      .goods = true, .back = false},
                     &ns_pvp_basic::result::pvp_basic_result::build);
  io_registrar.popup({.index = popup::PVP_BASIC_SEASON_RESULT, .path = "pvp_basic", .file = "pvp_basic_season_result",
                      .layer = layer::POPUP, .back = false},
                     &ns_pvp_basic::season_result::pvp_basic_season_result::build);
  io_registrar.popup({.index = popup::PVP_BASIC_DAILY_RESULT, .path = "pvp_basic", .file = "pvp_basic_daily_result",
                      .layer = layer::POPUP, .back = false},
                     &ns_pvp_basic::basic_result::pvp_basic_daily_result::build);
  io_registrar.reset([] {
    ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
    ns_pvp_basic::pvp_basic_daily_end_cooltime_info_mgr::instance().stop_timer();
    ns_pvp_basic::pvp_basic_mgr& model = ns_pvp_basic::pvp_basic_mgr::instance();
    model.reset();
    // Comes after reset, so -1 is the season that stands, whatever reset itself leaves there.
    // Swapping the two lines could lose it.
    model.set_season(-1);
    ns_pvp_basic::standard_data_mgr::instance().reset();
    ns_pvp_basic::pvp_basic_connect_mgr::instance().init();
    ns_pvp::pvp_connect_mgr::instance().init();
  });
}
