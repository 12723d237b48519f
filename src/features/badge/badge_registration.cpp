/*
 * Hands the badge feature's singletons, popup template and callbacks to the registrar in a single
 * call. The player's and the opponent's stores share one save kind, and both are initialised again
 * by the same reset callback.
 */
#include "src/features/badge/badge_registration.h"

#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_listener.h"
#include "src/features/badge/badge_info_record.h"
#include "src/features/badge/badge_reward_taker.h"
#include "src/features/badge/local_data.h"
#include "src/features/badge/ui/badge_take.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void badge_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_badge::badge_listener::instance());
  io_registrar.table(ns_badge::local_data::instance());
  // The player's store goes first and the opponent's second; both are passed as pointers to
  // singletons, which this call creates if they don't exist yet.
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BADGE, &ns_badge::badge_info_mgr_my::instance(),
                         &ns_badge::badge_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BADGE_TAKE, .path = "badge", .file = "badge_take", .layer = layer::POPUP},
                     &ns_badge::take::badge_take::build);
  io_registrar.reward_taker(ns_badge::badge_reward_taker::instance());
  using brief = ns_record::record_brief_data;
  // Static, so the part still exists after add returns. The lambda reads the count from the
  // player's live store whenever it is called, not at registration.
  static ns_save_data::count_part<ns_badge::badge_info_mgr_saved_data> brief_part(
      ns_save_data::save_data_enum::type::BADGE, &brief::set_badge_count, &brief::badge_count,
      [] { return ns_badge::badge_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  io_registrar.reset([] {
    ns_badge::badge_info_mgr_my::instance().init();
    ns_badge::badge_info_mgr_enemy::instance().init();
  });
}
