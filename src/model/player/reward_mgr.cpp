/*
 * Forwards grants, pictures, texts and the detail screen to four utilities, answering null, false
 * or "" when the one needed is absent. Its own logic is the queue of lists that wait for the
 * session's exception check. A list is tested and queued when its check is sent; the answer
 * empties the queue, grants what is still grantable, saves once and then opens the result popups.
 */
#include "src/model/player/reward_mgr.h"

#include <utility>

#include "src/framework/core/log_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/session.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_reward {

reward_mgr& reward_mgr::instance() {
  // The constructor runs init(), so the utilities exist from the first use on.
  static reward_mgr mgr;
  return mgr;
}

engine::sprites::sprite_ptr reward_mgr::get_pic(reward_enum::type in_type, int in_index) const {
  return util_pic_ ? util_pic_->get_pic(in_type, in_index) : nullptr;
}

engine::sprites::sprite_ptr reward_mgr::get_pic_ingame(reward_enum::type in_type, int in_index) const {
  return util_pic_ ? util_pic_->get_pic_ingame(in_type, in_index) : nullptr;
}

std::string reward_mgr::get_pic_path(reward_enum::type in_type) const {
  return util_pic_ ? util_pic_->get_pic_path(in_type) : std::string();
}

bool reward_mgr::show_overview(reward_enum::type in_type, int in_index, std::int64_t in_value,
                               bool in_use_take_move_btn) const {
  return util_overview_ && util_overview_->show_overview(in_type, in_index, in_value, in_use_take_move_btn);
}

bool reward_mgr::show_overview(const reward_data* in_data, bool in_use_take_move_btn) const {
  return util_overview_ && util_overview_->show_overview(in_data, in_use_take_move_btn);
}

bool reward_mgr::show_overview(const reward_full_data* in_data, bool in_use_take_move_btn) const {
  return util_overview_ && util_overview_->show_overview(in_data, in_use_take_move_btn);
}

bool reward_mgr::is_enable_show_overview(const reward_data* in_data) const {
  return util_overview_ && util_overview_->is_enable_show_overview(in_data);
}

void reward_mgr::init() {
  // Made first, because util_str and util_pic are built with a reference to it; replacing it means
  // rebuilding both. Raw pointers got earlier from take_util(), str_util() and the like do not
  // outlive this call.
  util_take_ = std::make_unique<util_take>();
  util_str_ = std::make_unique<util_str>(*util_take_);
  util_pic_ = std::make_unique<util_pic>(*util_take_);
  util_overview_ = std::make_unique<util_overview>();
  // An answer to a check sent before this point finds an empty queue and grants nothing.
  pending_.clear();
}

reward_mgr::result reward_mgr::take(reward_enum::type in_type, int in_index, std::int64_t in_value,
                                    const number* in_value_infinity, std::any in_additional_data, bool,
                                    bool in_is_save) {
  if (!util_take_) return nullptr;
  return util_take_->take(in_type, in_index, in_value, in_value_infinity, std::move(in_additional_data), false,
                          in_is_save);
}

reward_mgr::result reward_mgr::take_using_data(const reward_data* in_data, bool, bool in_is_save) {
  return util_take_ ? util_take_->take(in_data, false, in_is_save) : nullptr;
}

bool reward_mgr::take(const reward_data_list* in_list) { return util_take_ && util_take_->take(in_list); }

bool reward_mgr::take(const std::vector<std::shared_ptr<reward_data>>* in_list) {
  return util_take_ && util_take_->take(in_list);
}

bool reward_mgr::take_after_check_exception(const std::shared_ptr<reward_data_list>& in_list, bool in_is_show_result) {
  if (!in_list || !in_list->is_valid() || !util_take_) return false;
  // A list that could not be granted now is not sent for the check: the caller learns it at once
  // and keeps what it would have paid.
  std::vector<const reward_data*> records;
  // The records are borrowed: in_list keeps them alive during the test, and its is_valid() has
  // ruled out null entries.
  for (const auto& item : in_list->items()) records.push_back(item.get());
  if (!util_take_->can_take(records)) return false;
  // Queued before the check is sent, so that the list is already waiting whenever the answer
  // comes.
  pending_.push_back({in_list, in_is_show_result});
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_list, in_is_show_result});
  const bool sent = ns_network::session::instance().check_exception(
      [](const obj_list& p) { instance().onTakeAfterCheckException(p); }, params, false);
  // An unsent check takes back the entry pushed above; left in the queue, the list would be
  // granted by a later check although the caller was told false.
  if (!sent) pending_.pop_back();
  return sent;
}

void reward_mgr::onTakeAfterCheckException(const obj_list& in_params) {
  // The parameters are only tested for presence and size. What is granted comes from pending_,
  // which also holds lists whose own check was replaced.
  if (!in_params || in_params->size() < 2) return;
  // The queue is moved out before granting, so a list queued during a grant lands in pending_ and
  // waits for its own check instead of changing the vector being walked. The pointers in granted
  // stay good because waiting is not resized.
  std::vector<pending> waiting = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  pending_.clear();
  std::vector<const pending*> granted;
  for (const pending& p : waiting) {
    // Tested again because the list is shared with the caller, who may have changed it since the
    // check was sent.
    if (!p.list || !p.list->is_valid()) continue;
    if (take(p.list.get())) {
      granted.push_back(&p);
    } else {
      // Its owners changed their mind between the check's sending and its answer (the list was
      // grantable when it was sent): nothing of it is granted.
      log_mgr::instance().log(TAG, "a list refused when its check passed, nothing granted");
    }
  }
  // Without a grant there is nothing to save or show.
  if (granted.empty()) return;
  // The grant reaches the server at once: timer restarted, immediate upload.
  if (ns_save_data::save_data_mgr* mgr = ns_save_data::save_data_mgr::instance()) {
    // One save covers the whole batch and comes before the popups. If A's check was replaced by
    // B's, the one answer grants A and B, saves once and then opens up to two popups.
    mgr->save_auto(true, false, false, true, true);
  }
  for (const pending* p : granted) {
    if (p->is_show_result) show_take_result_popup(p->list, false);
  }
}

bool reward_mgr::show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_msg_box) {
  if (!in_list || in_list->count() == 0) return false;
  // One entry takes the single form, which refuses an invalid record; longer lists are passed on
  // without that test.
  if (in_list->count() == 1) return show_take_result_popup_single(in_list->get_item(0), in_is_msg_box);
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::REWARD_TAKE_RESULT, in_list,
                                                           in_is_msg_box);
}

bool reward_mgr::show_take_result_popup_single(const std::shared_ptr<reward_data>& in_data, bool in_is_msg_box) {
  if (!in_data || !in_data->is_valid()) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::REWARD_TAKE_RESULT_SINGLE,
                                                           in_data, in_is_msg_box);
}

bool reward_mgr::show_take_notice(const reward_data* in_data) const {
  if (!in_data) return false;
  // The text fills "{0}" with its amount included, since in_use_value is true.
  return ns_notice::notice_mgr::instance().show_notice(
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("REWARD_GACHA_DESC"), 0, str_reward(in_data, true)));
}

reward_mgr::result reward_mgr::make_reward_result_data(const reward_full_data*) const { return nullptr; }

// --- texts ---

std::string reward_mgr::str_reward(reward_enum::type in_type) const {
  return util_str_ ? util_str_->str_reward(in_type) : std::string();
}

std::string reward_mgr::str_reward(reward_enum::type in_type, int in_index) const {
  return util_str_ ? util_str_->str_reward(in_type, in_index) : std::string();
}

std::string reward_mgr::str_reward(reward_enum::type in_type, int in_index, std::int64_t in_value) const {
  // The null big value leaves the 64-bit amount as the one amount to show.
  return util_str_ ? util_str_->str_reward(in_type, in_index, in_value, nullptr, true) : std::string();
}

std::string reward_mgr::str_reward(reward_enum::type in_type, int in_index, const number* in_value_infinity) const {
  // The -1 makes util_str use the big value's text, because it prefers the 64-bit amount from 1
  // upwards.
  return util_str_ ? util_str_->str_reward(in_type, in_index, -1, in_value_infinity, true) : std::string();
}

std::string reward_mgr::str_reward(const reward_data* in_data, bool in_use_value) const {
  // A null record is passed on as it is; util_str answers "" for it.
  return util_str_ ? util_str_->str_reward(in_data, in_use_value) : std::string();
}

}  // namespace ns_reward
