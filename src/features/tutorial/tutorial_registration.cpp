/*
 * Hands the tutorial's two singletons, its template function and a reset callback to the
 * registrar.
 */
#include "src/features/tutorial/tutorial_registration.h"

#include "src/features/tutorial/tutorial_info_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/features/tutorial/ui/tutorial_templates.h"
#include "src/services/registrar.h"

void tutorial_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.tutorial_gate(ns_tutorial::tutorial_mgr::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::TUTORIAL, &ns_tutorial::tutorial_info_mgr::instance());
  io_registrar.templates(&tutorial_templates::register_all);
  io_registrar.reset([] {
    ns_tutorial::tutorial_mgr::instance().reset_for_test();
    // init empties the table in memory without requesting a save, whereas the manager's reset
    // would also write the emptied table.
    ns_tutorial::tutorial_info_mgr::instance().init();
  });
}
