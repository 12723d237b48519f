/*
 * Carries out the claims made on the growth pass screen and announces their results. Both paths
 * let grow_pass_info_mgr decide and record each claim through take_item, then dispatch the track's
 * refresh. A single take leaves saving to that call, while take_all claims silently in a loop and
 * does the saving and the result popup once at the end.
 */
#include "src/features/grow_pass/util_take.h"

#include <memory>

#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_grow_pass {

bool util_take::take(const grow_pass_data* in_step, bool in_is_premium) const {
  if (!in_step) return false;
  const grow_pass_mgr& mgr = grow_pass_mgr::instance();
  if (in_is_premium && !mgr.have_pass(in_step->type())) {
    ns_shop::shop_mgr::instance().claim_product(
        converter_grow_pass_product_mgr::instance().get_product_id(in_step->type()));
    return false;
  }
  if (!grow_pass_info_mgr::instance().take_item(in_step, in_is_premium, true, true)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  mgr.dispatch_refresh(in_step->type());
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

bool util_take::take_all(grow_pass_enum::type in_type) const {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (in_type == grow_pass_enum::type::NONE) {
    notices.show_error_notice("");
    return false;
  }
  const local_data& table = local_data::instance();
  if (!table.has_rows()) return false;
  grow_pass_info_mgr& claims = grow_pass_info_mgr::instance();
  auto taken = std::make_shared<ns_reward::reward_data_list>();
  for (const int key : *table.index_list()) {
    const auto step = table.get_data_using_index(key);
    if (!step || step->type() != in_type) continue;
    for (const bool is_premium : {true, false}) {
      // Both flags are false here and true in take: the follow-up work is held back for the end of
      // the loop. A reward joins the list only when its claim succeeded, so the popup shows
      // exactly what was granted.
      if (claims.take_item(step.get(), is_premium, false, false)) taken->add_item(&step->reward(is_premium));
    }
  }
  if (taken->count() == 0) {
    notices.show_error_notice("REWARD_TAKE_NONE");
    return false;
  }
  // Needed because the claims above were made without saving; leaving early between the loop and
  // this line would leave them unsaved.
  claims.save(false);
  // This singleton is reached through a pointer that can be null, in which case the step is
  // skipped.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  grow_pass_mgr::instance().dispatch_refresh(in_type);
  ns_reward::reward_mgr::instance().show_take_result_popup(taken, false);
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

}  // namespace ns_grow_pass
