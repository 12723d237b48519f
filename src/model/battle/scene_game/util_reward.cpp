/*
 * Turns a cleared main stage wave into rewards in three steps: build a list from the current place
 * and the stage rules, grant it through reward_mgr, then pass on what was granted for display.
 * take_clear_reward runs the steps in that order and keeps did_take_clear_reward_ so one wave
 * isn't paid twice. Each make_reward_ method adds to the list only when its own conditions hold,
 * and answers whether it added something.
 */
#include "src/model/battle/scene_game/util_reward.h"

#include <string>

#include "src/model/battle/scene_ingame/game_data_abstract.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/converter_armor_chapter_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_scene_game {

namespace {

using ns_reward::reward_data;
using rtype = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;

}  // namespace

bool util_reward::take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                                    ns_scene_ingame::game_data_abstract* in_game_data) {
  // Once a wave has been paid, further calls answer false and grant nothing while the flag is set.
  // A call that paid nothing leaves the flag unset, so a later call builds a new list with new
  // random rolls.
  if (!in_game_data || did_take_clear_reward_) return false;
  reset();
  const std::shared_ptr<reward_list> list = make_reward_list(in_game_data);
  if (!list || list->empty()) return false;
  reward_list granted;
  const bool is_all = take_reward(list.get(), &granted);
  if (granted.empty()) return false;
  // Something was paid: the wave counts as rewarded (the caller advances), but a partial grant
  // answers false.
  did_take_clear_reward_ = true;
  // Only the granted entries are passed on, so a refused reward is never presented as received.
  make_reward(&granted, in_center_pos, in_pos);
  return is_all;
}

// The random rolls happen here, so two calls for the same wave can give different lists. Grant and
// show from one list, as take_clear_reward does, and don't build it a second time.
std::shared_ptr<util_reward::reward_list> util_reward::make_reward_list(
    const ns_scene_ingame::game_data_abstract* in_game_data) const {
  if (!in_game_data) return nullptr;
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const int lv = place.current_lv(), chapter = place.current_chapter();
  const int stage = place.current_stage(), wave = place.current_wave();
  // Level, chapter, stage and wave all count from 1; a zero or negative one means there is no
  // current place, and no list is made.
  if (lv <= 0 || chapter <= 0 || stage <= 0 || wave <= 0) return nullptr;
  const stage_type kind = ns_stage::stage_mgr::instance().get_stage_type(lv, chapter, stage, wave);
  auto list = std::make_shared<reward_list>();
  make_reward_gold(*list, in_game_data);
  make_reward_collection(*list, lv, chapter);
  make_reward_equipment(*list, ns_equipment::equipment_enum::type::WEAPON, lv, chapter);
  make_reward_equipment(*list, ns_equipment::equipment_enum::type::ACCESSORY, lv, chapter);
  make_reward_equipment_stone(*list, lv, chapter);
  make_reward_armor(*list, kind, chapter);
  make_reward_berserker_stone(*list, kind, lv, chapter);
  // The answers of these calls are ignored on purpose: a reward that doesn't apply just adds no
  // entry, and the list may end up empty.
  make_reward_santa_slime2(*list);
  return list;
}

bool util_reward::check_reward_valid(const reward_list* in_list) {
  if (!in_list || in_list->empty()) return false;
  // One null or invalid entry fails the whole list, which keeps take_reward from granting the
  // entries before it.
  for (const auto& entry : *in_list) {
    if (!entry || !entry->is_valid()) return false;
  }
  return true;
}

bool util_reward::take_reward(const reward_list* in_list, reward_list* out_granted) const {
  if (!check_reward_valid(in_list)) return false;
  bool is_all = true;
  for (const auto& entry : *in_list) {
    // A refusal doesn't stop the loop. If the second of three entries is refused, the first and
    // third are still granted and appended to out_granted, and the answer is false.
    if (ns_reward::reward_mgr::instance().take_using_data(entry.get(), true, true)) {
      if (out_granted) out_granted->push_back(entry);
      continue;
    }
    is_all = false;
    game_connect_mgr::instance().debug_log(std::string(TAG) + " take refused: type " +
                                           std::to_string(static_cast<int>(entry->type())) + " index " +
                                           std::to_string(entry->index()));
  }
  return is_all;
}

bool util_reward::make_reward_gold(reward_list& io_list, const ns_scene_ingame::game_data_abstract* in_game_data) const {
  const std::shared_ptr<reward_data::number> gold = in_game_data ? in_game_data->clear_gold() : nullptr;
  if (!gold) return false;
  io_list.push_back(std::make_shared<reward_data>(rtype::GOODS, static_cast<int>(goods::GOLD), gold.get()));
  return true;
}

bool util_reward::make_reward_collection(reward_list& io_list, int in_lv, int in_chapter) const {
  const ns_stage::stage_mgr& rules = ns_stage::stage_mgr::instance();
  // A negative index means this level and chapter have no collection item. Index and value are
  // checked before the roll, so the chance is tried only when there is something to give.
  const int index = rules.get_collection_index(in_lv, in_chapter);
  if (index < 0) return false;
  const int value = rules.get_collection_value(in_lv, in_chapter);
  if (value <= 0 || !util_mgr::instance().is_random_prob_ok(rules.get_collection_prob(in_lv, in_chapter))) return false;
  io_list.push_back(std::make_shared<reward_data>(rtype::COLLECTION, index, value));
  return true;
}

bool util_reward::make_reward_equipment(reward_list& io_list, ns_equipment::equipment_enum::type in_type, int in_lv,
                                        int in_chapter) const {
  if (in_type == ns_equipment::equipment_enum::type::NONE) return false;
  const ns_stage::stage_mgr& rules = ns_stage::stage_mgr::instance();
  const int index = rules.get_equipment_index(in_type, in_lv, in_chapter);
  // The chance depends on level and chapter but not on the type, so weapon and accessory are
  // rolled separately with the same probability and a wave can pay both, one or neither.
  if (index < 0 || !util_mgr::instance().is_random_prob_ok(rules.get_equipment_index_prob(in_lv, in_chapter))) {
    return false;
  }
  io_list.push_back(std::make_shared<reward_data>(rtype::EQUIPMENT, index, 1));
  return true;
}

bool util_reward::make_reward_equipment_stone(reward_list& io_list, int in_lv, int in_chapter) const {
  const ns_stage::stage_mgr& rules = ns_stage::stage_mgr::instance();
  const std::shared_ptr<reward_data::number> amount = rules.get_equipment_stone_value(in_lv, in_chapter);
  // A missing or empty amount ends the method before the roll, so no entry without stones reaches
  // the list.
  if (!amount || amount->is_empty()) return false;
  if (!util_mgr::instance().is_random_prob_ok(rules.get_equipment_stone_prob(in_lv, in_chapter))) return false;
  io_list.push_back(std::make_shared<reward_data>(rtype::GOODS, static_cast<int>(goods::EQUIPMENT_STONE), amount.get()));
  return true;
}

bool util_reward::make_reward_armor(reward_list& io_list, stage_type in_stage_type, int in_chapter) const {
  if (in_stage_type != stage_type::VORUN || in_chapter < 1) return false;
  const int index = converter_armor_chapter_mgr::instance().get_armor_index(in_chapter);
  if (index < 0) return false;
  // The chapter's armor involves no roll here, but it is paid only while the player doesn't own
  // it, so repeating the fight doesn't add another.
  if (ns_stage::stage_mgr::instance().is_equipment_owned(index)) return false;
  io_list.push_back(std::make_shared<reward_data>(rtype::EQUIPMENT, index, 1));
  return true;
}

bool util_reward::make_reward_berserker_stone(reward_list& io_list, stage_type in_stage_type, int in_lv,
                                              int in_chapter) const {
  if (in_stage_type != stage_type::VORUN || in_lv < 1 || in_chapter < 1) return false;
  // On level 1 the stone starts at chapter 12; from level 2 on every chapter pays it. Level 1
  // chapter 11 gives none, level 1 chapter 12 gives one, and so does level 2 chapter 1.
  if (in_lv == 1 && in_chapter < 12) return false;
  io_list.push_back(std::make_shared<reward_data>(rtype::GOODS, static_cast<int>(goods::BERSERKER_STONE), 1));
  return true;
}

bool util_reward::make_reward_santa_slime2(reward_list& io_list) const {
  if (!ns_event::event_mgr::instance().is_santa_slime2_ing()) return false;
  const std::int64_t taken = ns_record::record_info_mgr::instance().take_santa_slime2();
  if (taken >= SANTA_SLIME2_TAKE_MAX) return false;
  std::int64_t n = util_mgr::instance().random_value(1, 3, true);
  // The roll is cut to what is left of the lifetime limit. With 1509999 taken and a roll of 2 the
  // sum would be 1510001, so n becomes 1. The check above has already ruled out a remainder of 0.
  if (taken + n > SANTA_SLIME2_TAKE_MAX) n = SANTA_SLIME2_TAKE_MAX - taken;
  // The amount is added as n entries of 1 instead of one entry of n, so reward_mgr accepts or
  // refuses each piece separately.
  for (std::int64_t i = 0; i < n; ++i) {
    io_list.push_back(std::make_shared<reward_data>(rtype::GOODS, static_cast<int>(goods::SANTA_SLIME2), 1));
  }
  return n > 0;
}

}  // namespace ns_scene_game
