/*
 * Turns a level and a chapter into a grid of reward pictures. part_reward::refresh unpacks the two
 * numbers, writes the title and hands them to list::make_items, which asks make_reward_list for
 * the rewards the stage rules give and wraps each one in an item_data. item::refresh then reads
 * that data and shows the one picture widget that fits the reward's type. Steps that need a
 * missing widget or get a number below 1 return false instead of drawing.
 */
#include "src/model/battle/stage/ui/select/reward.h"

#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"

namespace ns_stage::select::reward {

namespace {

using reward_type = ns_reward::reward_enum::type;
using goods_type = ns_goods::goods_enum::goods_type;

}  // namespace

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_collection_.get(), "pic_collection");
  u.check_null(TAG, pic_goods_.get(), "pic_goods");
  u.check_null(TAG, pic_equipment_.get(), "pic_equipment");
  return true;
}

bool item::refresh() {
  if (!data() || !data()->reward_data()) return false;
  // Everything is hidden first because a row can be refreshed with a reward of another type;
  // without this, an earlier equipment picture would stay on show beside the new goods picture.
  hide_pic();
  return set_pic(*data()->reward_data());
}

// The type decides how index() is read: as a goods_type, an equipment index or a collection index.
// A type without a case returns false, and after refresh the row then shows no picture. The amount
// in the reward is not passed on to any picture.
bool item::set_pic(const ns_reward::reward_data& in_reward) {
  const util_mgr& u = util_mgr::instance();
  switch (in_reward.type()) {
    case reward_type::GOODS:
      if (!pic_goods_) return false;
      pic_goods_->set_info(static_cast<goods_type>(in_reward.index()));
      return u.set_visible_obj(&pic_goods_->game_obj(), true);
    case reward_type::EQUIPMENT:
      if (!pic_equipment_) return false;
      pic_equipment_->set_info(in_reward.index(), ns_team::team_enum::team_type::NONE, ns_scene::scene_enum::index::NONE,
                               -1);
      return u.set_visible_obj(&pic_equipment_->game_obj(), true);
    case reward_type::COLLECTION:
      if (!pic_collection_) return false;
      pic_collection_->set_info(static_cast<ns_collection::collection_enum::index>(in_reward.index()));
      return u.set_visible_obj(&pic_collection_->game_obj(), true);
    default:
      return false;
  }
}

// Returns true even when a widget is missing, so the result says nothing about what was hidden.
bool item::hide_pic() {
  const util_mgr& u = util_mgr::instance();
  if (pic_goods_) u.set_visible_obj(&pic_goods_->game_obj(), false);
  if (pic_equipment_) u.set_visible_obj(&pic_equipment_->game_obj(), false);
  if (pic_collection_) u.set_visible_obj(&pic_collection_->game_obj(), false);
  return true;
}

// --- list ---

std::shared_ptr<std::vector<std::shared_ptr<ns_reward::reward_data>>> list::make_reward_list(int in_lv,
                                                                                               int in_chapter) {
  if (in_lv < 1 || in_chapter < 1) return nullptr;
  const stage_mgr& rules = stage_mgr::instance();
  auto rewards = std::make_shared<std::vector<std::shared_ptr<ns_reward::reward_data>>>();
  // Gold is added without asking the rules, so a valid level and chapter give at least one entry.
  rewards->push_back(std::make_shared<ns_reward::reward_data>(reward_type::GOODS, static_cast<int>(goods_type::GOLD), 1));
  const auto stones = rules.get_equipment_stone_value(in_lv, in_chapter);
  // The pointer is tested before is_empty, and the amount alone is not enough: stones with a
  // probability of 0 are left out.
  if (stones && !stones->is_empty() && rules.get_equipment_stone_prob(in_lv, in_chapter) > 0.0f) {
    rewards->push_back(std::make_shared<ns_reward::reward_data>(
        reward_type::GOODS, static_cast<int>(goods_type::EQUIPMENT_STONE), stones.get()));
  }
  const auto card = rules.get_collection_index(in_lv, in_chapter);
  const int card_value = rules.get_collection_value(in_lv, in_chapter);
  // Index 0 is a real card, so only negative indexes mean none, while the value must be above 0.
  if (card >= 0 && card_value > 0 && rules.get_collection_prob(in_lv, in_chapter) > 0.0f) {
    rewards->push_back(std::make_shared<ns_reward::reward_data>(reward_type::COLLECTION, card, card_value));
  }
  // Weapon and accessory share this one probability, so 0 drops both. With 0.05, weapon index 12
  // and accessory index -1, only the weapon is added.
  const float equipment_prob = rules.get_equipment_index_prob(in_lv, in_chapter);
  for (auto type : {ns_equipment::equipment_enum::type::WEAPON, ns_equipment::equipment_enum::type::ACCESSORY}) {
    const int equipment = rules.get_equipment_index(type, in_lv, in_chapter);
    if (equipment >= 0 && equipment_prob > 0.0f) {
      rewards->push_back(std::make_shared<ns_reward::reward_data>(reward_type::EQUIPMENT, equipment, 1));
    }
  }
  return rewards;
}

bool list::make_items(int in_lv, int in_chapter) {
  if (!data_items()) return false;
  // The old rows are recycled before the new rewards are checked, so a false return below does not
  // leave the list as it was.
  RecycleAll();
  const auto rewards = make_reward_list(in_lv, in_chapter);
  if (!rewards || rewards->empty()) return false;
  for (const auto& r : *rewards) {
    if (r) AddDataItem(std::make_shared<item_data>(r));
  }
  ViewUpdate(true);
  return true;
}

// --- page ---

void part_reward::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, list_.get(), "list");
}

bool part_reward::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const util_mgr& u = util_mgr::instance();
  // The fallback -1 makes a short parameter list fail the range check: a list holding only level 3
  // gives chapter -1 and returns false.
  const int lv = u.unpack<int>(in_obj_list, 0, -1);
  const int chapter = u.unpack<int>(in_obj_list, 1, -1);
  if (lv < 1 || chapter < 1) return false;
  // The title's result is ignored, so a missing label does not stop the list from being built.
  set_title(lv, chapter);
  return make_list(lv, chapter);
}

bool part_reward::set_title(int in_lv, int in_chapter) {
  const util_mgr& u = util_mgr::instance();
  std::string title = lang_mgr::instance().get_text("STAGE_SELECT_REWARD_TITLE");
  title = lang_mgr::fill_placeholder(title, 0, u.str_num(in_lv));
  title = lang_mgr::fill_placeholder(title, 1, u.str_num(in_chapter));
  return u.set_text(txt_title_.get(), title, "");
}

bool part_reward::make_list(int in_lv, int in_chapter) { return list_ && list_->make_items(in_lv, in_chapter); }

}  // namespace ns_stage::select::reward
