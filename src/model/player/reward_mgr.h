// ns_reward::reward_mgr: the one place where the game hands out rewards. Features build
// reward_data records and call a take operation; the grant goes to the owner of the reward type
// (util_take), which stores it and saves itself. Lazy singleton for the process, main thread.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/framework/core/enums.h"
#include "src/model/player/reward/util_overview.h"
#include "src/model/player/reward/util_pic.h"
#include "src/model/player/reward/util_str.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/reward_full_data.h"
#include "src/model/player/util_take.h"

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
  // A list all or nothing: false, nothing granted, when an owner would refuse an entry.
  bool take(const reward_data_list* in_list);
  bool take(const std::vector<std::shared_ptr<reward_data>>* in_list);

  // Grants the list once the server's exception check passes; answers whether the check was
  // sent, which it is not for a list that could not be granted now (util_take: all or nothing).
  // Lists waiting for a check are queued: a later check's answer grants every waiting list, so a
  // check that the session replaced never loses its rewards.
  bool take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result);
  int pending_check_count() const { return static_cast<int>(pending_.size()); }
  reward_enum::take_type get_take_type(reward_enum::type) const { return reward_enum::take_type::NONE; }

  // Pictures (util_pic): the menu picture of a thing, its battle-field drop picture and the
  // template path of a reward picture; null (or "") for no record or without the utility.
  engine::sprites::sprite_ptr get_pic(reward_enum::type in_type, int in_index) const;
  engine::sprites::sprite_ptr get_pic(const reward_data* in_data) const {
    return in_data ? get_pic(in_data->type(), in_data->index()) : nullptr;
  }
  engine::sprites::sprite_ptr get_pic_ingame(reward_enum::type in_type, int in_index) const;
  engine::sprites::sprite_ptr get_pic_ingame(const reward_data* in_data) const {
    return in_data ? get_pic_ingame(in_data->type(), in_data->index()) : nullptr;
  }
  std::string get_pic_path(reward_enum::type in_type) const;
  std::string get_pic_path(const reward_data* in_data) const {
    return in_data ? get_pic_path(in_data->type()) : std::string();
  }

  // The reward detail screen, which the game does not have (util_overview): nothing opens.
  bool show_overview(reward_enum::type in_type, int in_index, std::int64_t in_value, bool in_use_take_move_btn) const;
  bool show_overview(const reward_data* in_data, bool in_use_take_move_btn) const;
  bool show_overview(const reward_full_data* in_data, bool in_use_take_move_btn) const;
  bool is_enable_show_overview(const reward_data* in_data) const;

  // The take-result popup: false for no list or no entries; one entry opens the single form
  // (REWARD_TAKE_RESULT_SINGLE with [record, is_msg_box], refused for an invalid record), more
  // open REWARD_TAKE_RESULT with [list, is_msg_box]. The popup manager's answer.
  bool show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_msg_box);
  bool show_take_result_popup_single(const std::shared_ptr<reward_data>& in_data, bool in_is_msg_box);

  // The toast of one drawn reward: "REWARD_GACHA_DESC" with "{0}" the reward's text; false for
  // no record. The notice manager's answer.
  bool show_take_notice(const reward_data* in_data) const;
  // No reward screen reads a result record: always null.
  result make_reward_result_data(const reward_full_data* in_data) const;

  // Reward texts (util_str): the name of a type, of one thing, and the text with an amount.
  std::string str_reward(reward_enum::type in_type) const;
  std::string str_reward(reward_enum::type in_type, int in_index) const;
  std::string str_reward(reward_enum::type in_type, int in_index, std::int64_t in_value) const;
  std::string str_reward(reward_enum::type in_type, int in_index, const number* in_value_infinity) const;
  std::string str_reward(const reward_data* in_data, bool in_use_value) const;

  util_str* str_util() const { return util_str_.get(); }
  util_pic* pic_util() const { return util_pic_.get(); }
  util_overview* overview_util() const { return util_overview_.get(); }

 private:
  reward_mgr() { init(); }
  void onTakeAfterCheckException(const obj_list& in_params);

  struct pending {
    std::shared_ptr<reward_data_list> list;
    bool is_show_result;
  };
  std::unique_ptr<util_take> util_take_;
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_pic> util_pic_;
  std::unique_ptr<util_overview> util_overview_;
  std::vector<pending> pending_;
};

}  // namespace ns_reward
