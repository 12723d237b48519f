/*
 * Unpacks the popup's parameters and passes them on: the reward list to the list view, the message
 * box flag to the help line. Only the parameters decide the result of set_info.
 */
#include "src/model/player/ui/take_result/reward_take_result.h"

#include <memory>

#include "src/framework/core/util_mgr.h"

namespace ns_reward::take_result {

void reward_take_result::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, txt_help_.get(), "txt_help");
}

bool reward_take_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  const auto rewards = u.unpack<std::shared_ptr<ns_reward::reward_data_list>>(in_obj_list, 0, nullptr);
  if (!rewards) return false;
  // The result is dropped, so a list that yields no rows does not make the popup refuse its
  // parameters.
  set_list(rewards.get());
  set_help(u.unpack<bool>(in_obj_list, 1, false));
  return true;
}

bool reward_take_result::set_list(const ns_reward::reward_data_list* in_list) {
  list* view = list_.get();
  return view && view->make_items(in_list);
}

bool reward_take_result::set_help(bool in_is_msg_box) {
  return util_mgr::instance().set_visible_obj(txt_help_.get(), in_is_msg_box);
}

}  // namespace ns_reward::take_result
