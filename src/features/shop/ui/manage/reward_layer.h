// ns_shop::manage::reward_list and reward_layer: the rewards of a catalogue product or a shop row
// drawn in a prepared row. A reward_list is a fixed row of reward slots, filled only by a list of
// exactly as many rewards; a reward_layer holds one prepared row per reward count (its row k for
// k + 1 rewards) and an armour preview for a list that is one armour. A layer that refuses shows
// nothing: its caller decides whether to hide it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/features/shop/ui/manage/reward_armor.h"
#include "src/features/shop/ui/manage/reward_obj.h"

namespace ns_shop::manage {

// The rewards a product or a shop row hands to the widgets, in their order.
using reward_items = std::vector<std::shared_ptr<ns_reward::reward_data>>;

class reward_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.reward_list";

  // Each slot drawn with the reward at its place. False, no slot touched, for a null or empty
  // list, a row without slots, or a reward count other than the slot count; a null reward leaves
  // its slot as it was.
  bool set_info(const reward_items* in_list);

  void add_item(reward_obj* in_item) { items_.emplace_back(in_item); }
  int count() const { return static_cast<int>(items_.size()); }
  reward_obj* get_item(int in_index) const;

 private:
  std::vector<engine::ref<reward_obj>> items_;
};

class reward_layer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_shop.manage.reward_layer";

  // A catalogue product's rewards (its reward items): every row hidden, then the row of their
  // count filled and shown; never the armour preview. False, nothing changed, for a null list;
  // false, all hidden, without a row of that count or when it refuses the list.
  bool set_info_product(const reward_items* in_reward_items);
  // A shop row's rewards: every row hidden (also for a null list), then one armour alone as the
  // preview, or else the row of the list's count filled and shown. False for a null or empty
  // list, a null single reward, and without a row that takes the list.
  bool set_info(const reward_items* in_list);
  // The preview of one armour reward: false without the preview, for another reward type and for
  // an equipment row that is not an armour.
  bool set_info_armor(const ns_reward::reward_data* in_reward);

  // Every row and the preview hidden; true.
  bool reset();
  // Every row hidden; false without rows.
  bool reset_items();
  // The row for the list's reward count; null outside 1 to the number of rows.
  reward_list* get_proper_list(const reward_items* in_list) const;
  // The row at a position; null outside the list.
  reward_list* get_item(int in_index) const;
  int count() const { return static_cast<int>(items_.size()); }

  void add_item(reward_list* in_item) { items_.emplace_back(in_item); }
  void set_item_armor(reward_armor* in_armor) { item_armor_ = in_armor; }
  reward_armor* item_armor() const { return item_armor_.get(); }

 private:
  // The row that fits the list, filled and shown; false when none fits.
  bool show_row(const reward_items* in_list);

  std::vector<engine::ref<reward_list>> items_;
  engine::ref<reward_armor> item_armor_;
};

}  // namespace ns_shop::manage
