#include "src/features/badge/badge_registration.h"

#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_reward_taker.h"
#include "src/features/badge/local_data.h"
#include "src/features/badge/ui/badge_take.h"
#include "src/services/registrar.h"
#include "src/model/player/reward_mgr.h"

void badge_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_badge::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BADGE, &ns_badge::badge_info_mgr_my::instance(),
                         &ns_badge::badge_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BADGE_TAKE, .path = "badge", .file = "badge_take", .layer = layer::POPUP},
                     &ns_badge::take::badge_take::build);
  io_registrar.reset([] {
    ns_badge::badge_info_mgr_my::instance().init();
    ns_badge::badge_info_mgr_enemy::instance().init();
    install_reward_taker();
  });
}

void badge_registration::install_reward_taker() {
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->set_taker(ns_reward::reward_enum::type::BADGE, &ns_badge::badge_reward_taker::instance());
  }
}

bool badge_registration::is_reward_taker_installed() {
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  return take && take->get_taker(ns_reward::reward_enum::type::BADGE) == &ns_badge::badge_reward_taker::instance();
}
