#include "src/features/tutorial/tutorial_registration.h"

#include "src/features/tutorial/tutorial_mgr.h"
#include "src/services/registrar.h"

void tutorial_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.tutorial_gate(ns_tutorial::tutorial_mgr::instance());
  io_registrar.reset([] {
    ns_tutorial::tutorial_mgr::instance().reset_for_test();
  });
}
