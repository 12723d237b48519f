#include "src/features/buff_bless/buff_bless_registration.h"

#include "src/services/app/popup/popup_enum.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/buff_bless/buff_bless_reward_taker.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/features/buff_bless/ui/buff_bless_overview_goldy.h"
#include "src/services/registrar.h"
#include "src/model/player/reward_mgr.h"

void buff_bless_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BUFF_BLESS_OVERVIEW_GOLDY,
                      .path = "buff_bless",
                      .file = "buff_bless_overview_goldy",
                      .layer = layer::POPUP},
                     &ns_buff_bless::overview::buff_bless_overview_goldy::build);
  io_registrar.reset([] {
    ns_buff_bless::buff_bless_time_goldy_mgr::instance().init();
    ns_buff_bless::buff_bless_connect_mgr::instance().init();
    ns_buff_bless::buff_bless_mgr::instance().init();
    install_reward_taker();
  });
}

void buff_bless_registration::install_reward_taker() {
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->set_taker(ns_reward::reward_enum::type::BUFF_BLESS, &ns_buff_bless::buff_bless_reward_taker::instance());
  }
}

bool buff_bless_registration::is_reward_taker_installed() {
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  return take && take->get_taker(ns_reward::reward_enum::type::BUFF_BLESS) ==
                     &ns_buff_bless::buff_bless_reward_taker::instance();
}
