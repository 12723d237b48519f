/*
 * Turns random draws into slot options. A roll first draws a grade, then make_ability picks a
 * table row and a value inside that grade's range, and the result is written to the slot. Both the
 * free and the paid roll finish in after_roll, which publishes the change. The functions keep no
 * state of their own; everything lives in the player's slot store.
 */
#include "src/features/awakening_ability/util_ability.h"

#include <utility>
#include <vector>

#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/awakening_ability/local_data.h"
#include "src/features/pick/pick_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_awakening_ability {

namespace {

awakening_ability_info_mgr& mine() { return awakening_ability_info_mgr_my::instance(); }

}  // namespace

util_ability::grade util_ability::get_grade() const { return get_grade(game_random::instance().value01()); }

util_ability::grade util_ability::get_grade(float in_r) const {
  ns_pick::pick_mgr::prob_list list;
  for (grade g : awakening_ability_enum::GRADES) {
    const float weight = awakening_ability_enum::prob(g);
    // Only weights strictly between 0 and 1 enter the draw; a grade at 0 or at 1 and above is left
    // out.
    if (weight >= 1.0f || weight <= 0.0f) continue;
    list.push_back(std::make_shared<ns_pick::pick_prob_data>(ns_reward::reward_enum::type::AWAKENING_ABILITY,
                                                             static_cast<int>(g), weight));
  }
  const auto winner = ns_pick::pick_mgr::instance().pick_prob_data(list, in_r);
  if (!winner || !winner->is_valid()) return grade::NONE;
  // The grade went in as the entry's star number above, so casting the star back recovers it.
  return static_cast<grade>(winner->star());
}

std::shared_ptr<ns_ability::ability_stat_data> util_ability::make_ability(grade in_grade) const {
  if (in_grade == grade::NONE) return nullptr;
  const local_data& table = local_data::instance();
  const int n = table.item_count();
  if (n <= 0) return nullptr;
  const util_mgr& u = util_mgr::instance();
  // The upper bound is n - 1, the last valid index; the n <= 0 check above keeps the range from
  // being empty.
  const auto row = table.get_data_using_index(u.random_value(0, n - 1, true));
  if (!row) return nullptr;
  const auto range = row->get_range(in_grade);
  if (!range) return nullptr;
  const float value = u.random_value(range->min(), range->max());
  return std::make_shared<ns_ability::ability_stat_data>(row->ability_index, value, row->prob, row->cooltime,
                                                         row->duration, row->target_type,
                                                         ns_unit::stat_enum::index::NONE);
}

bool util_ability::set_ability_first(int in_slot) const {
  const auto slot = mine().get_item(in_slot);
  // Refusing a filled slot keeps the free roll from replacing an option that should cost a
  // re-roll.
  if (!slot || !slot->is_empty()) return false;
  const grade g = get_grade();
  if (g == grade::NONE) return false;
  const auto option = make_ability(g);
  if (!option) return false;
  slot->set_option(g, *option);
  after_roll(in_slot);
  return true;
}

bool util_ability::set_ability() const {
  awakening_ability_info_mgr& slots = mine();
  if (slots.count() == 0) return false;
  const int cost = get_cost();
  // A cost of 0 also stops here: when every unlocked slot is empty, nothing is charged and nothing
  // is filled.
  if (cost < 1) return false;
  // Drawn first, paid second, written last: a failed draw costs nothing, a paid re-roll is whole.
  std::vector<std::pair<std::shared_ptr<awakening_ability_info>, std::pair<grade, ns_ability::ability_stat_data>>>
      drawn;
  for (int key : slots.index_list()) {
    const auto slot = slots.get_item(key);
    // Locked slots never enter drawn, so they keep their option and, as get_cost skips them too,
    // add nothing to the price.
    if (!slot || slot->is_lock_) continue;
    const grade g = get_grade();
    if (g == grade::NONE) return false;
    const auto option = make_ability(g);
    if (!option) return false;
    drawn.push_back({slot, {g, *option}});
  }
  // The price was fixed before the draws, and the slots are still unchanged here, so it matches
  // what the player holds at payment.
  if (!ns_user::user_info_mgr::instance().sub_goods(awakening_ability_enum::COST_TYPE, std::int64_t{cost}, true, true,
                                                    "awakening_ability")) {
    return false;
  }
  for (const auto& [slot, option] : drawn) slot->set_option(option.first, option.second);
  after_roll(-1);
  return true;
}

int util_ability::get_cost() const {
  const awakening_ability_info_mgr& slots = mine();
  if (slots.count() == 0) return -1;
  int rolled = 0;
  for (int key : slots.index_list()) {
    const auto slot = slots.get_item(key);
    // With five open slots, one locked and one unlocked but empty, three count and the price is 3
    // * COST, though the re-roll writes four.
    if (slot && !slot->is_lock_ && !slot->is_empty()) ++rolled;
  }
  return awakening_ability_enum::COST * rolled;
}

void util_ability::after_roll(int in_slot) const {
  // The store's save is requested and the buff rebuilt before the refresh goes out, so listeners
  // are told only after both. The upload is skipped when no save manager exists.
  mine().save(false);
  awakening_ability_mgr& mgr = awakening_ability_mgr::instance();
  mgr.refresh_global_buff(true);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  mgr.dispatch_refresh(in_slot);
  ns_sound::sound_helper::instance().play_effect_levelup();
}

}  // namespace ns_awakening_ability
