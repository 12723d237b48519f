/*
 * Connects the growth pass to the table loader, the save system, the popup registry and the reset.
 * The save kind and the brief-record part both work on grow_pass_info_mgr, one for its saved data
 * and the other for the number of its records.
 */
#include "src/features/grow_pass/grow_pass_registration.h"

#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/features/grow_pass/ui/grow_pass_manage.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void grow_pass_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  io_registrar.table(ns_grow_pass::local_data::instance());
  // Static because only its address is passed on: the object has to outlive this call. The delay
  // is the same constant that grow_pass_info_mgr::save uses.
  static ns_save_data::record_store_save_kind<ns_grow_pass::grow_pass_info_mgr> grow_pass(
      kind::GROW_PASS, timer::SAVE_DELAY_GROW_PASS, ns_grow_pass::grow_pass_info_mgr::SAVE_DELAY_SEC,
      ns_grow_pass::grow_pass_info_mgr::instance());
  io_registrar.save_kind(kind::GROW_PASS, &grow_pass);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::GROW_PASS_MANAGE, .path = "grow_pass", .file = "grow_pass_manage", .layer = layer::POPUP_FULL},
      &ns_grow_pass::manage::grow_pass_manage::build);
  io_registrar.templates(&ns_grow_pass::manage::register_templates);
  using brief = ns_record::record_brief_data;
  static ns_save_data::count_part<ns_grow_pass::grow_pass_info_mgr::saved_data> brief_part(
      kind::GROW_PASS, &brief::set_grow_pass_count, &brief::grow_pass_count,
      [] { return ns_grow_pass::grow_pass_info_mgr::instance().count(); });
  io_registrar.record_part(brief_part);
  // The second init replaces the take utility with a fresh one, so nothing it held carries over.
  // It leaves event_refresh alone, and listeners stay subscribed through a reset.
  io_registrar.reset([] {
    ns_grow_pass::grow_pass_info_mgr::instance().init();
    ns_grow_pass::grow_pass_mgr::instance().init();
  });
}
