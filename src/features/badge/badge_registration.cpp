#include "src/features/badge/badge_registration.h"

#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_reward_taker.h"
#include "src/features/badge/local_data.h"
#include "src/features/badge/ui/badge_take.h"
#include "src/services/registrar.h"

void badge_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_badge::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BADGE, &ns_badge::badge_info_mgr_my::instance(),
                         &ns_badge::badge_info_mgr_enemy::instance());
  io_registrar.popup(ns_popup::popup_enum::index::BADGE_TAKE, &ns_badge::take::badge_take::build);
  io_registrar.reward_taker(ns_badge::badge_reward_taker::instance());
  io_registrar.reset([] {
    ns_badge::badge_info_mgr_my::instance().init();
    ns_badge::badge_info_mgr_enemy::instance().init();
  });
}
