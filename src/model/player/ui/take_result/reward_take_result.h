// ns_reward::take_result::reward_take_result: the popup REWARD_TAKE_RESULT, listing several granted
// rewards. Parameters: 0 the reward list (std::shared_ptr<reward_data_list>), 1 whether it is a
// message box (bool), which shows the help line.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/ui/take_result/list.h"

namespace ns_reward::take_result {

class reward_take_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.reward_take_result";

  // False for fewer than two parameters or no list.
  bool set_info(const obj_list& in_obj_list) override;
  // The list's rows; false without the list view.
  bool set_list(const ns_reward::reward_data_list* in_list);
  // The help line is shown exactly for a message box.
  bool set_help(bool in_is_msg_box);

  // Template references.
  void set_widgets(list* in_list, engine::ui::text* in_txt_help) {
    list_ = in_list;
    txt_help_ = in_txt_help;
  }
  list* get_list() const { return list_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_help_;
};

}  // namespace ns_reward::take_result
