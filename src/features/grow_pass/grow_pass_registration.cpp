#include "src/features/grow_pass/grow_pass_registration.h"

#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/services/registrar.h"
#include "src/services/save/record_store_save_kind.h"

void grow_pass_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  static ns_save_data::record_store_save_kind<ns_grow_pass::grow_pass_info_mgr> grow_pass(
      kind::GROW_PASS, timer::SAVE_DELAY_GROW_PASS, 0.2f, ns_grow_pass::grow_pass_info_mgr::instance());
  io_registrar.save_kind(kind::GROW_PASS, &grow_pass);
  io_registrar.reset([] {
    ns_grow_pass::grow_pass_info_mgr::instance().init();
  });
}
