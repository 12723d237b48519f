#include "src/features/message_box/message_box_registration.h"

#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_listener.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/services/registrar.h"

void message_box_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_message_box::message_box_listener::instance());
  io_registrar.reset([] {
    ns_message_box::message_box_text_info_mgr::instance().init();
    ns_message_box::message_box_info_mgr::instance().init();
  });
}
