/*
 * Hands the registrar the mailbox's listener, popup, row template and a reset that returns the
 * three managers to their starting state.
 */
#include "src/features/message_box/message_box_registration.h"

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_listener.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/features/message_box/ui/message_box_manage.h"
#include "src/services/registrar.h"

void message_box_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_message_box::message_box_listener::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  // This index is the one message_box_mgr::show_manage opens.
  io_registrar.popup({.index = index::MESSAGE_BOX_MANAGE,
                      .path = "message_box",
                      .file = "message_box_manage",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_message_box::message_box_manage::build);
  io_registrar.templates(&ns_message_box::message_box_manage::register_templates);
  // Uses init rather than reset: the waiting count goes back to -1 instead of 0, no refresh is
  // raised, and a take still remembered is forgotten, so it can no longer be granted.
  io_registrar.reset([] {
    ns_message_box::message_box_text_info_mgr::instance().init();
    ns_message_box::message_box_info_mgr::instance().init();
    ns_message_box::message_box_connect_mgr::instance().init();
  });
}
