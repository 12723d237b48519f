#include "src/features/party/party_registration.h"

#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/services/registrar.h"

void party_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::PARTY, &ns_party::party_info_mgr_my::instance(),
                         &ns_party::party_info_mgr_enemy::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::PARTY_SAVE, &ns_party::party_save_info_mgr::instance());
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY,
                        [] { return ns_party::party_mgr::instance().reset_deploy(true); });
  io_registrar.reset([] {
    ns_party::party_info_mgr_my::instance().init();
    ns_party::party_info_mgr_enemy::instance().init();
    ns_party::party_save_info_mgr::instance().init();
    ns_party::party_mgr::instance().reset_deploy(false);
  });
}
