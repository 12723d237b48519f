// ns_reward::reward_mgr: the one place where the game hands out rewards. Features build
// reward_data records and call a take operation; the grant goes to the owner of the reward type
// (util_take), which stores it and saves itself. Lazy singleton for the process, main thread.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sprites.h"
#include "src/core/enums.h"
#include "src/player/reward_data.h"
#include "src/player/reward_data_list.h"
#include "src/player/reward_full_data.h"
#include "src/player/util_take.h"

namespace ns_reward {

class reward_mgr {
 public:
  static constexpr const char* TAG = "ns_reward.reward_mgr";
  using number = lib_infinity_number::infinity_number;
  using result = std::shared_ptr<reward_full_data>;

  static reward_mgr& instance();

  // Back to a new instance: a fresh dispatch and no pending server checks.
  void init();
  util_take* take_util() { return util_take_.get(); }

  result take(reward_enum::type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity,
              std::any in_additional_data, bool in_is_force, bool in_is_save);
  result take_using_data(const reward_data* in_data, bool in_is_force, bool in_is_save);
  bool take(const reward_data_list* in_list);
  bool take(const std::vector<std::shared_ptr<reward_data>>* in_list);

  // Grants the list once the server's exception check passes; answers whether the check was
  // sent. Lists waiting for a check are queued: a later check's answer grants every waiting
  // list, so a check that the session replaced never loses its rewards.
  bool take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result);
  int pending_check_count() const { return static_cast<int>(pending_.size()); }
  reward_enum::take_type get_take_type(reward_enum::type) const { return reward_enum::take_type::NONE; }

  // The picture of the rewarded thing by its type and index; null for a type without one (pick
  // keys' pictures come with the pick keys) and for a null record.
  engine::sprites::sprite_ptr get_pic(reward_enum::type in_type, int in_index) const;
  engine::sprites::sprite_ptr get_pic(const reward_data* in_data) const {
    return in_data ? get_pic(in_data->type(), in_data->index()) : nullptr;
  }

  // Seams to later subsystems. check_exception: the session's check (unset: nothing is sent
  // and nothing granted). show_take_result_popup: the take-result popup.
  std::function<bool(const logic::enums::callback_with_obj& in_callback, const obj_list& in_params,
                     bool in_is_auto_packet)>
      check_exception_hook;
  std::function<bool(const reward_data_list& in_list, bool in_is_msg_box)> show_take_result_popup_hook;

 private:
  reward_mgr() { init(); }
  void onTakeAfterCheckException(const obj_list& in_params);

  struct pending {
    std::shared_ptr<reward_data_list> list;
    bool is_show_result;
  };
  std::unique_ptr<util_take> util_take_;
  std::vector<pending> pending_;
};

}  // namespace ns_reward
