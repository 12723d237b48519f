/*
 * Routes reward grants to util_take and picture lookups to the manager that owns each reward type.
 * Direct takes go straight through, while a checked take parks its list in pending_ until the
 * check's callback arrives. That callback empties the queue, grants the lists, saves once and only
 * then shows the popups, so the order of those steps matters.
 */
#include "src/player/reward_mgr.h"

#include <utility>

#include "src/app/loader/atlas_mgr.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/player/goods_mgr.h"
#include "src/player/save_data_mgr.h"

namespace ns_reward {

reward_mgr& reward_mgr::instance() {
  static reward_mgr mgr;
  return mgr;
}

engine::sprites::sprite_ptr reward_mgr::get_pic(reward_enum::type in_type, int in_index) const {
  using type = reward_enum::type;
  switch (in_type) {
    case type::GOODS:
      return ns_goods::goods_mgr::instance().get_goods_reward_pic(
          static_cast<ns_goods::goods_enum::goods_type>(in_index));
    case type::EQUIPMENT:
      return ns_equipment::equipment_mgr::instance().get_pic(in_index);
    case type::SOLDIER:
      return ns_unit::unit_mgr::instance().get_pic(ns_unit::unit_enum::unit_type::SOLDIER, in_index);
    case type::COLLECTION:
      return ns_collection::collection_mgr::instance().get_pic(
          static_cast<ns_collection::collection_enum::index>(in_index));
    case type::TROPHY:
      return ns_trophy::trophy_mgr::instance().get_pic(in_index);
    // EXP has a single picture, whatever the index.
    case type::EXP:
      return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, "goods-exp");
    case type::BADGE:
      return ns_badge::badge_mgr::instance().get_pic(static_cast<ns_badge::badge_enum::index>(in_index));
    default:
      return nullptr;
  }
}

// Replaces the dispatch object, so a pointer taken earlier from take_util() dangles afterwards.
// Lists still waiting are dropped, and a late answer then finds nothing to grant.
void reward_mgr::init() {
  util_take_ = std::make_unique<util_take>();
  pending_.clear();
}

reward_mgr::result reward_mgr::take(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                    const number* in_value_infinity, std::any in_additional_data, bool,
                                    bool in_is_save) {
  if (!util_take_) return nullptr;
  return util_take_->take(in_type, in_index, in_value, in_value_infinity, std::move(in_additional_data), false,
                          in_is_save);
}

reward_mgr::result reward_mgr::take_using_data(const reward_data* in_data, bool, bool in_is_save) {
  return util_take_ ? util_take_->take(in_data, false, in_is_save) : nullptr;
}

bool reward_mgr::take(const reward_data_list* in_list) { return util_take_ && util_take_->take(in_list); }

bool reward_mgr::take(const std::vector<std::shared_ptr<reward_data>>* in_list) {
  return util_take_ && util_take_->take(in_list);
}

bool reward_mgr::take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result) {
  if (!in_list || !in_list->is_valid() || !check_exception_hook) return false;
  // Queued before the hook runs, because the callback grants from pending_ and not from the params
  // it is given.
  pending_.push_back({in_list, in_is_show_result});
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_list, in_is_show_result});
  const bool sent =
      check_exception_hook([](const obj_list& p) { instance().onTakeAfterCheckException(p); }, params, false);
  // Removes the entry pushed above, so a later answer cannot grant a list whose check was refused.
  if (!sent) pending_.pop_back();
  return sent;
}

void reward_mgr::onTakeAfterCheckException(const obj_list& in_params) {
  if (!in_params || in_params->size() < 2) return;
  // Emptying the queue first means no list is granted twice. With lists A and B waiting, the first
  // answer grants both; the second finds no entries and returns before the save.
  std::vector<pending> waiting = std::move(pending_);
  pending_.clear();
  // These pointers refer into waiting, which must not change size until the popups are done.
  std::vector<const pending*> granted;
  for (const pending& p : waiting) {
    if (p.list && p.list->is_valid() && take(p.list.get())) granted.push_back(&p);
  }
  if (granted.empty()) return;
  // The grant reaches the server at once: timer restarted, immediate upload.
  if (ns_save_data::save_data_mgr* mgr = ns_save_data::save_data_mgr::instance()) {
    mgr->save_auto(true, false, false, true, true);
  }
  for (const pending* p : granted) {
    if (p->is_show_result && show_take_result_popup_hook) show_take_result_popup_hook(*p->list, false);
  }
}

}  // namespace ns_reward
