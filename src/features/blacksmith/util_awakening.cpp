/*
 * Raises an owned item's awakening by one in exchange for its own cards. All checks run before the
 * first change, so a refusal leaves the item as it was; after them the item is changed, the store
 * saved and the screens and buffs told. The cost and the needed level both come from the awakening
 * the item has before the step.
 */
#include "src/features/blacksmith/util_awakening.h"

#include <algorithm>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_blacksmith {

using ns_equipment::equipment_enum;

int util_awakening::get_cost(int in_awakening) const {
  // With the cap of 5, awakening 0 costs 1 card, awakening 4 costs 5, and awakening 7 still costs
  // 5.
  return in_awakening < 0 ? -1 : std::clamp(in_awakening + 1, 1, equipment_enum::COMPOSE_NEED_COUNT);
}

int util_awakening::get_need_lv(int in_awakening) const {
  // Awakening 0 needs level 50 and awakening 1 level 100: the very levels at which reinforcement
  // stops for want of an awakening, so the two rules take turns.
  return in_awakening < 0 ? -1 : equipment_enum::AWAKENING_NEED_LV * in_awakening + equipment_enum::AWAKENING_NEED_LV;
}

bool util_awakening::do_process(int in_equipment_index) const {
  const auto item = in_equipment_index < 0 ? nullptr
                                           : ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index);
  const auto refuse = [this](result in_result) {
    show_fail_notice(in_result);
    return false;
  };
  if (!item) return refuse(result::FAIL_UNKNOWN);
  if (item->is_lv_max()) return refuse(result::FAIL_LV_MAX);
  const int need_lv = get_need_lv(item->awakening());
  if (need_lv > item->lv()) {
    // This refusal has no result value because its text carries two numbers: placeholder 0 takes
    // the needed level, placeholder 1 the current one.
    const util_mgr& u = util_mgr::instance();
    std::string text = lang_mgr::instance().get_text("AWAKENING_LV_FAIL");
    text = lang_mgr::fill_placeholder(std::move(text), 0, u.str_num(std::int64_t{need_lv}));
    text = lang_mgr::fill_placeholder(std::move(text), 1, u.str_num(std::int64_t{item->lv()}));
    ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
    return false;
  }
  // Read before the awakening is raised below; taken afterwards it would be the price of the next
  // step.
  const int cost = get_cost(item->awakening());
  if (cost < 0 || cost > item->card()) return refuse(result::FAIL_COST);
  item->set_card(item->card() - cost);
  item->set_awakening(item->awakening() + 1);
  ns_equipment::equipment_mgr& mgr = ns_equipment::equipment_mgr::instance();
  // An element the item already has is kept. A new one is given before the save, so that it is
  // stored together with the awakening.
  if (item->property() == ns_property::property_enum::index::NONE) mgr.make_property(item.get());
  ns_equipment::equipment_info_mgr_my::instance().save(false);
  mgr.dispatch_refresh(in_equipment_index, false);
  mgr.refresh_global_buff_delay();
  ns_sound::sound_helper::instance().play_effect_levelup();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("AWAKENING_SUCC_NOTI"));
  return true;
}

bool util_awakening::show_fail_notice(result in_result) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  switch (in_result) {
    case result::OK: return false;
    case result::FAIL_LV_MAX: return notice.show_error_notice("MAX_LV_HELP");
    case result::FAIL_COST: return notice.show_error_notice("CARD_SHORTAGE");
    default: return notice.show_error_notice("");
  }
}

}  // namespace ns_blacksmith
