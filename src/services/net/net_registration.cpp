/*
 * Registers the templates and account popups with the registrar, then one reset function for the
 * connection's process-wide objects. Each popup pairs a description (index, path, file, layer)
 * with the account_templates function that builds it.
 */
#include "src/services/net/net_registration.h"

#include "src/services/registrar.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/ui/account_templates.h"
#include "src/services/net/ui/net_templates.h"

void net_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&net_templates::register_all);
  using popup = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  // Designated initialisers must follow the order in which the struct declares its fields; a field
  // left out, such as goods here, takes its default.
  io_registrar.popup(
      {.index = popup::ACCOUNT_MANAGE, .path = "user_account", .file = "account_manage", .layer = layer::POPUP},
      &account_templates::build_account_manage);
  io_registrar.popup(
      {.index = popup::ACCOUNT_RESET, .path = "user_account", .file = "account_reset_popup", .layer = layer::POPUP},
      &account_templates::build_account_reset);
  io_registrar.popup({.index = popup::NICKNAME_CHANGE,
                      .path = "user_account",
                      .file = "nickname_change_popup",
                      .layer = layer::POPUP,
                      .goods = true},
                     &account_templates::build_nickname_change);
  io_registrar.popup(
      {.index = popup::CONNECT_CODE, .path = "user_account", .file = "connect_code", .layer = layer::POPUP},
      &account_templates::build_connect_code);
  // The one popup here on POPUP_COMMON instead of POPUP.
  io_registrar.popup({.index = popup::CONNECT_CODE_INPUT,
                      .path = "user_account",
                      .file = "connect_code_input",
                      .layer = layer::POPUP_COMMON},
                     &account_templates::build_connect_code_input);
  // The lambda captures nothing and looks up each object when it runs, so registering it creates
  // none of them and keeps no pointer that could go stale.
  io_registrar.reset([] {
    ns_platform::platform_mgr::instance().reset_for_test();
    // The session empties the main and ranking clients' queues.
    ns_network::session::instance().reset_for_test();
    // This instance() returns a pointer that may be null, unlike the others, so the reset is
    // skipped when there is no object.
    if (auto* direct = lib_network::http_connect_best_direct::instance()) direct->reset(false);
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_connect_mgr::instance().reset_for_test();
  });
}
