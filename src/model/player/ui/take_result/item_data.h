// ns_reward::take_result::item_data: one row of the reward result list: the granted reward record
// itself (not a copy).
#pragma once

#include <memory>
#include <utility>

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/player/reward_data.h"

namespace ns_reward::take_result {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.item_data";

  explicit item_data(std::shared_ptr<ns_reward::reward_data> in_reward_data) : reward_data(std::move(in_reward_data)) {}

  std::shared_ptr<ns_reward::reward_data> reward_data;
};

}  // namespace ns_reward::take_result
