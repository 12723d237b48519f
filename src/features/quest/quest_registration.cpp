/*
 * Hands the registrar the quests' listener, table, save kind, brief part and reset, each bound to
 * the process-wide managers.
 */
#include "src/features/quest/quest_registration.h"

#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_listener.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void quest_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_quest::quest_listener::instance());
  io_registrar.table(ns_quest::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  // Static because the registrar is given its address and goes on using it after add returns; the
  // same holds for the brief part below. Both are built on the first call.
  static ns_save_data::record_store_save_kind<ns_quest::quest_info_mgr> quest(kind::QUEST, timer::SAVE_DELAY_QUEST, 0.5f,
                                                                             ns_quest::quest_info_mgr::instance());
  io_registrar.save_kind(kind::QUEST, &quest);
  using brief = ns_record::record_brief_data;
  // The quest reached; behind only while the live one has not started.
  static ns_save_data::figure_part<ns_quest::quest_info_mgr_saved_data, std::int32_t> brief_part(
      kind::QUEST, &brief::set_quest_lv, &brief::quest_lv,
      [](const ns_quest::quest_info_mgr_saved_data& r) { return static_cast<std::int32_t>(r.current_index); },
      [] { return ns_quest::quest_info_mgr::instance().current_index(); }, 0);
  // Takes the same figure from two sources, a saved record and the live manager: with quest 7
  // current, both give 7.
  io_registrar.record_part(brief_part);
  // Goes through init and not through a plain overwrite of the record, because the guide step lies
  // outside the record and would otherwise stay that of the old quest.
  io_registrar.reset([] {
    ns_quest::quest_info_mgr::instance().init();
  });
}
