// ns_pick::result::item_data: one entry of the result grid: the drawn reward, its wait after the
// reveal, its rarity and whether its reveal has run (a rebound item shows it at once).
#pragma once

#include <memory>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/player/reward_data.h"

namespace ns_pick::result {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_pick.result.item_data";

  item_data(std::shared_ptr<ns_reward::reward_data> in_reward, float in_delay, int in_unique_lv)
      : reward_data_(std::move(in_reward)), delay_(in_delay), unique_lv_(in_unique_lv) {}

  const std::shared_ptr<ns_reward::reward_data>& reward_data() const { return reward_data_; }
  float delay() const { return delay_; }
  int unique_lv() const { return unique_lv_; }
  bool did_ani() const { return did_ani_; }
  void set_did_ani(bool in_value) { did_ani_ = in_value; }

 private:
  std::shared_ptr<ns_reward::reward_data> reward_data_;
  float delay_ = 0.0f;
  int unique_lv_ = 0;
  bool did_ani_ = false;
};

}  // namespace ns_pick::result
