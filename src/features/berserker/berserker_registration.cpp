#include "src/features/berserker/berserker_registration.h"

#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker/ui/berserker_levelup.h"
#include "src/services/registrar.h"

void berserker_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_berserker::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BERSERKER, &ns_berserker::berserker_info_mgr_my::instance(),
                         &ns_berserker::berserker_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BERSERKER_LEVELUP,
                      .path = "berserker",
                      .file = "berserker_levelup",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_berserker::levelup::berserker_levelup::build);
  io_registrar.reset([] {
    ns_berserker::berserker_info_mgr_my::instance().init();
    ns_berserker::berserker_info_mgr_enemy::instance().init();
    ns_berserker::berserker_mgr::instance().init();
    for (auto team : {ns_team::team_enum::team_type::MY_TEAM, ns_team::team_enum::team_type::ENEMY_TEAM}) {
      auto& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team);
      mode.stop_timer();
      mode.init();
    }
  });
}
