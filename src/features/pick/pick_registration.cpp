/*
 * Connects the gacha code to the game's services through one call that hands everything to the
 * registrar. The objects passed by address or reference are singletons or function-local statics,
 * so they outlive the call. Saving, the brief record and the reset all work on the one
 * pick_info_mgr instance.
 */
#include "src/features/pick/pick_registration.h"

#include "src/features/pick/local_data.h"
#include "src/features/pick/pick_ad_reward_taker.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/ui/pick_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void pick_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  io_registrar.table(ns_pick::local_data::instance());
  // Static because the registrar receives its address below; a plain local would be gone once add
  // returns.
  static ns_save_data::record_store_save_kind<ns_pick::pick_info_mgr> pick(kind::PICK, timer::SAVE_DELAY_PICK, 0.5f,
                                                                          ns_pick::pick_info_mgr::instance());
  io_registrar.save_kind(kind::PICK, &pick);
  using brief = ns_record::record_brief_data;
  // The reward levels taken, summed.
  static ns_save_data::figure_part<ns_pick::pick_info_mgr_saved_data, std::int32_t> brief_part(
      kind::PICK, &brief::set_pick_lv, &brief::pick_lv,
      [](const ns_pick::pick_info_mgr_saved_data& r) { return r.total_lv(); },
      [] { return ns_pick::pick_info_mgr::instance().total_lv(); });
  io_registrar.record_part(brief_part);
  // An advert's free draw.
  static ns_pick::pick_ad_reward_taker pick_ad;
  io_registrar.reward_taker(pick_ad);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.templates(&pick_templates::register_all);
  io_registrar.popup(
      {.index = index::PICK_RESULT, .path = "pick", .file = "pick_result", .layer = layer::POPUP, .goods = true},
      &pick_templates::build_result);
  io_registrar.popup({.index = index::PICK_PROB, .path = "pick", .file = "pick_prob", .layer = layer::POPUP},
                     &pick_templates::build_prob);
  io_registrar.popup({.index = index::PICK_AD, .path = "pick", .file = "pick_ad", .layer = layer::POPUP},
                     &pick_templates::build_ad);
  // Both singletons are initialised again together, so a drawing flag from before the reset does
  // not outlast the record it belonged to.
  io_registrar.reset([] {
    ns_pick::pick_info_mgr::instance().init();
    ns_pick::pick_mgr::instance().init();
  });
}
