/*
 * Plugs the trophy features into the game through one registrar call. It hands over the shared
 * instances for events, table rows, saves, rewards and stats, the builders of four popups, and a
 * reset for both trophy stores. The parts meet in those singletons: the save kind, the brief
 * record's count and the reset all work on trophy_info_mgr_my.
 */
#include "src/features/trophy/trophy_registration.h"

#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_listener.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/features/trophy/trophy_reward_taker.h"
#include "src/features/trophy/ui/trophy_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void trophy_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_trophy::trophy_listener::instance());
  io_registrar.table(ns_trophy::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::TROPHY, &ns_trophy::trophy_info_mgr_my::instance(),
                         &ns_trophy::trophy_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  io_registrar.templates(&trophy_templates::register_all);
  using layer = ns_popup::popup_enum::layer;
  // The manage popup goes on the POPUP_FULL layer, the three smaller ones below on POPUP; each
  // index is paired with its own trophy_templates builder.
  io_registrar.popup(
      {.index = index::TROPHY_MANAGE, .path = "trophy", .file = "trophy_manage", .layer = layer::POPUP_FULL},
      &trophy_templates::build_manage);
  io_registrar.popup(
      {.index = index::TROPHY_OVERVIEW, .path = "trophy", .file = "trophy_overview", .layer = layer::POPUP},
      &trophy_templates::build_overview);
  io_registrar.popup(
      {.index = index::TROPHY_OVERVIEW_HAVE, .path = "trophy", .file = "trophy_overview_have", .layer = layer::POPUP},
      &trophy_templates::build_overview_have);
  io_registrar.popup({.index = index::TROPHY_REFUND, .path = "trophy", .file = "trophy_refund", .layer = layer::POPUP},
                     &trophy_templates::build_refund);
  io_registrar.reward_taker(ns_trophy::trophy_reward_taker::instance());
  using brief = ns_record::record_brief_data;
  // Static because it is handed on by reference: a local would die when add returns. The lambda
  // counts the player's trophies when it is called, not at registration.
  static ns_save_data::count_part<ns_trophy::trophy_info_mgr_saved_data> brief_part(
      ns_save_data::save_data_enum::type::TROPHY, &brief::set_trophy_count, &brief::trophy_count,
      [] { return ns_trophy::trophy_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  io_registrar.stat_source(ns_trophy::trophy_mgr::instance());
  // Captures nothing and looks the stores up when it runs, so one reset covers player and opponent
  // alike.
  io_registrar.reset([] {
    ns_trophy::trophy_info_mgr_my::instance().init();
    ns_trophy::trophy_info_mgr_enemy::instance().init();
  });
}
