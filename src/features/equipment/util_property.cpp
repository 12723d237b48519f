/*
 * Gives an item its first element by a random draw, or swaps the element it has for a chosen one
 * against star stones. Both paths store the element first and then call after_change, so the save,
 * the screens and the team buff work from the new value. The paid path also asks for an automatic
 * save and shows a notice.
 */
#include "src/features/equipment/util_property.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_equipment {

using property_index = ns_property::property_enum::index;

namespace {

// The player's store saves, the screens hear of the item and the team buff follows it.
void after_change(const equipment_info& in_info) {
  equipment_info_mgr_my::instance().save(false);
  equipment_mgr& mgr = equipment_mgr::instance();
  mgr.dispatch_refresh(in_info.equipment_index(), false);
  mgr.refresh_global_buff_delay();
}

}  // namespace

bool util_property::make(equipment_info* in_info) const {
  if (!in_info) return false;
  if (in_info->property() != property_index::NONE) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // END is a bound and not an element, so the draw stops just below it.
  const int drawn = util_mgr::instance().random_value(0, static_cast<int>(property_index::END), false);
  in_info->set_property(static_cast<property_index>(drawn));
  after_change(*in_info);
  return true;
}

bool util_property::change(equipment_info* in_info, property_index in_property) const {
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  const int wanted = static_cast<int>(in_property);
  // The range test also guards the cast value, so nothing outside the real elements can be stored
  // on the item.
  if (!in_info || wanted < 0 || wanted >= static_cast<int>(property_index::END)) {
    notice.show_error_notice("");
    return false;
  }
  if (in_info->property() == property_index::NONE) {
    notice.show_error_notice("PROPERTY_CHANGE_ERROR_NONE");
    return false;
  }
  if (in_info->property() == in_property) {
    notice.show_error_notice("PROPERTY_CHANGE_ERROR_SAME");
    return false;
  }
  // The wallet is asked last, once all the checks have passed, so a refused request never costs
  // star stones.
  if (!ns_user::user_info_mgr::instance().sub_goods(ns_goods::goods_enum::goods_type::STAR_STONE,
                                                    std::int64_t{equipment_enum::PROPERTY_CHANGE_COST}, true, true,
                                                    "property_change")) {
    return false;
  }
  in_info->set_property(in_property);
  after_change(*in_info);
  // The save manager may be absent; the change then stands in the player's store and only this
  // extra save is skipped.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  notice.show_notice(lang_mgr::instance().get_text("PROEPRTY_CHANGE_SUCC"));
  return true;
}

}  // namespace ns_equipment
