#include "src/features/trophy/trophy_registration.h"

#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_reward_taker.h"
#include "src/features/trophy/ui/trophy_templates.h"
#include "src/services/registrar.h"
#include "src/model/player/reward_mgr.h"

void trophy_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_trophy::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::TROPHY, &ns_trophy::trophy_info_mgr_my::instance(),
                         &ns_trophy::trophy_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  io_registrar.templates(&trophy_templates::register_all);
  using layer = ns_popup::popup_enum::layer;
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
  io_registrar.reset([] {
    ns_trophy::trophy_info_mgr_my::instance().init();
    ns_trophy::trophy_info_mgr_enemy::instance().init();
    install_reward_taker();
  });
}

void trophy_registration::install_reward_taker() {
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->set_taker(ns_reward::reward_enum::type::TROPHY, &ns_trophy::trophy_reward_taker::instance());
  }
}

bool trophy_registration::is_reward_taker_installed() {
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  return take && take->get_taker(ns_reward::reward_enum::type::TROPHY) == &ns_trophy::trophy_reward_taker::instance();
}
