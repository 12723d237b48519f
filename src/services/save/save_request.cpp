/*
 * Turns a save request into a call of the save-data manager's save, made on the spot or from a
 * timer callback.
 */
#include "src/services/save/save_request.h"

#include "src/services/game/timer.h"
#include "src/services/save/save_data_mgr.h"

bool save_request::request(ns_save_data::save_data_enum::type in_kind, ns_timer::timer_enum::type in_delay_kind,
                           float in_delay_sec, bool in_is_direct) {
  ns_save_data::save_data_mgr* mgr = ns_save_data::save_data_mgr::instance();
  if (!mgr) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (in_is_direct || !t || in_delay_kind == ns_timer::timer_enum::type::NONE) return mgr->save(in_kind);
  // On this path the result is the timer's answer, not the outcome of the save.
  return t->start_using_sec(
      in_delay_kind, in_delay_sec, true,
      [in_kind, in_delay_kind](const obj_list&) {
        // Both singletons are looked up again because either may be gone by now.
        if (ns_timer::timer* timer = ns_timer::timer::instance()) timer->remove_items(in_delay_kind);
        if (ns_save_data::save_data_mgr* m = ns_save_data::save_data_mgr::instance()) m->save(in_kind);
      },
      nullptr, true);
}
