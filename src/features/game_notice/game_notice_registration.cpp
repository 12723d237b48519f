/*
 * Hands the registrar the notice popup's builder and a reset callback that empties the notice
 * store and the refresh event's listeners.
 */
#include "src/features/game_notice/game_notice_registration.h"

#include "src/features/game_notice/game_notice_connect_mgr.h"
#include "src/features/game_notice/game_notice_info_mgr.h"
#include "src/features/game_notice/ui/game_notice_manage.h"
#include "src/services/registrar.h"

void game_notice_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::GAME_NOTICE_MANAGE,
                      .path = "game_notice",
                      .file = "game_notice_manage",
                      .layer = layer::POPUP},
                     &ns_game_notice::game_notice_manage::build);
  io_registrar.reset([] {
    ns_game_notice::game_notice_info_mgr::instance().init();
    // The event sits in a process-wide manager, so its listeners would otherwise stay on after the
    // reset.
    ns_game_notice::game_notice_connect_mgr::instance().event_notice_refresh.clear();
  });
}
