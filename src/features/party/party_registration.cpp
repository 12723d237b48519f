/*
 * Hands the registrar everything it needs to reach the party code: store pointers, popup builders,
 * a back key handler and a reset. Calling instance() here also builds the saved-party store, so it
 * already holds its default slots before any record is read.
 */
#include "src/features/party/party_registration.h"

#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/features/party/ui/party_templates.h"
#include "src/services/registrar.h"

void party_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::PARTY, &ns_party::party_info_mgr_my::instance(),
                         &ns_party::party_info_mgr_enemy::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::PARTY_SAVE, &ns_party::party_save_info_mgr::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.templates(&party_templates::register_all);
  io_registrar.popup({.index = index::PARTY_SAVE, .path = "party", .file = "party_save", .layer = layer::POPUP},
                     &party_templates::build_save);
  io_registrar.popup({.index = index::PARTY_LOAD, .path = "party", .file = "party_load", .layer = layer::POPUP},
                     &party_templates::build_load);
  io_registrar.popup(
      {.index = index::PARTY_NAME_SET, .path = "party", .file = "party_name_set", .layer = layer::POPUP},
      &party_templates::build_name_set);
  // The back key's result is whatever reset_deploy(true) returns; the full reset below passes
  // false instead.
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY,
                        [] { return ns_party::party_mgr::instance().reset_deploy(true); });
  // Calls init() on the saved parties and not reset(), because party_save_info_mgr::reset() would
  // also request a save of the emptied slots.
  io_registrar.reset([] {
    ns_party::party_info_mgr_my::instance().init();
    ns_party::party_info_mgr_enemy::instance().init();
    ns_party::party_save_info_mgr::instance().init();
    ns_party::party_mgr::instance().reset_deploy(false);
  });
}
