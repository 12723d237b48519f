/*
 * Registers the listener that starts the offline reward flow, the builder of its result popup and
 * a reset for the rules' state. The popup's index is the one is_enable checks and
 * show_result_popup opens.
 */
#include "src/features/offline_reward/offline_reward_registration.h"

#include "src/features/offline_reward/offline_mode_mgr.h"
#include "src/features/offline_reward/offline_reward_listener.h"
#include "src/features/offline_reward/ui/offline_mode_result.h"
#include "src/services/registrar.h"

void offline_reward_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_offline_mode::offline_reward_listener::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::OFFLINE_MODE_RESULT,
                      .path = "offline_mode",
                      .file = "offline_mode_result",
                      .layer = layer::POPUP_COMMON,
                      .goods = true,
                      .back = false},
                     &ns_offline_mode::result::offline_mode_result::build);
  // Drops a base offer still held for an advert, so a watch that ends after the reset has nothing
  // to reopen.
  io_registrar.reset([] { ns_offline_mode::offline_mode_mgr::instance().reset(); });
}
