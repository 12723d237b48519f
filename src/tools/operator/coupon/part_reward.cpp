/*
 * Edits the rewards attached to coupon types. send_get_all asks for types and rewards together;
 * the answers fill types_ and rewards_, and items_ shows the part of rewards_ that belongs to the
 * type chosen in the list. Rows raise update and delete events on op_tool_mgr after a
 * confirmation, and the page sends them as add, update or delete. Each answer to those starts
 * send_get_all again, which rebuilds the rows and so frees the locked ones. The type answer has to
 * be handled before the reward answer, because it clears all three lists.
 */
#include "src/tools/operator/coupon/part_reward.h"

#include "src/framework/core/log_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/tools/operator/coupon/coupon_type_rows.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_tool_mgr.h"

namespace ns_op_tool::coupon {

namespace {

using reward_type = ns_reward::reward_enum::type;

std::string reward_name(int in_type, int in_index) {
  return ns_reward::reward_mgr::instance().str_reward(static_cast<reward_type>(in_type), in_index);
}

}  // namespace

// Built once, on the first call, from the types to which reward_mgr gives a non-empty name.
// Drop-down positions index this list and are not type values: if only types 0 and 2 had names,
// position 1 would mean type 2.
const std::vector<int>& part_reward::reward_type_list() {
  static const std::vector<int> list = [] {
    std::vector<int> out;
    for (int t = 0; t < static_cast<int>(reward_type::END); ++t) {
      if (!ns_reward::reward_mgr::instance().str_reward(static_cast<reward_type>(t)).empty()) out.push_back(t);
    }
    return out;
  }();
  return list;
}

// A type missing from the list leaves position -1, which select_reward_type turns back into -1 and
// the sends refuse. The name and the typed fields are rebuilt from the record.
void part_reward::item::set_info(const coupon_reward_info& in_info) {
  info = in_info;
  reward_type_position = -1;
  const std::vector<int>& list = reward_type_list();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == info.reward_type) reward_type_position = static_cast<int>(i);
  }
  input_reward_index = std::to_string(info.reward_index);
  txt_reward = reward_name(info.reward_type, info.reward_index);
  input_reward_value = std::to_string(info.reward_value);
}

int part_reward::item::select_reward_type() const {
  const std::vector<int>& list = reward_type_list();
  if (reward_type_position < 0 || reward_type_position >= static_cast<int>(list.size())) return -1;
  return list[static_cast<std::size_t>(reward_type_position)];
}

void part_reward::item::on_reward_type_select(int in_position) {
  reward_type_position = in_position;
  info.reward_type = select_reward_type();
  // Passes its own record back so that the shown name follows the new type.
  set_info(info);
}

void part_reward::item::on_reward_index_edit(const std::string& in_text) {
  // Text that is not a number becomes -1, which the field then shows and send_add and send_update
  // refuse.
  info.reward_index = parse_int(in_text);
  set_info(info);
}

void part_reward::item::on_update_click() {
  if (locked) return;
  // The answer works on a copy, so a reload that rebuilds the rows meanwhile does not leave it
  // with a dead row.
  op_tool_mgr::instance().confirm("update?", [copy = *this]() mutable {
    copy.info.reward_type = copy.select_reward_type();
    copy.info.reward_index = parse_int(copy.input_reward_index);
    copy.info.reward_value = parse_int(copy.input_reward_value);
    op_tool_mgr::instance().dispatch_send_coupon_reward_update(&copy.info);
  });
}

void part_reward::item::on_remove_click() {
  if (locked) return;
  const int no = info.no;
  op_tool_mgr::instance().confirm("remove?", [no] { op_tool_mgr::instance().dispatch_send_coupon_reward_delete(no); });
}

part_reward::part_reward() {
  op_tool_mgr& mgr = op_tool_mgr::instance();
  mgr.send_coupon_reward_update.add(this, &part_reward::on_send_update);
  mgr.send_coupon_reward_delete.add(this, &part_reward::on_send_delete);
}

part_reward::~part_reward() {
  op_tool_mgr& mgr = op_tool_mgr::instance();
  mgr.send_coupon_reward_update.remove(this, &part_reward::on_send_update);
  mgr.send_coupon_reward_delete.remove(this, &part_reward::on_send_delete);
}

bool part_reward::refuse(const char* in_line) const {
  log_mgr::instance().log(TAG, in_line);
  return false;
}

void part_reward::reset_all() {
  types_.clear();
  items_.clear();
  rewards_.clear();
}

bool part_reward::send_get_all() {
  reset_all();
  op_tool_mgr& mgr = op_tool_mgr::instance();
  // Both requests are issued back to back; the method's true does not tell whether either was
  // sent.
  mgr.send_packet(op_packet_enum::COUPON_TYPE_GET_REQ, nullptr,
                  guarded([this](const std::vector<std::string>* a) { on_type_get_ans(a); }), true, false);
  mgr.send_packet(op_packet_enum::COUPON_REWARD_GET_REQ, nullptr,
                  guarded([this](const std::vector<std::string>* a) { on_reward_get_ans(a); }), true, false);
  return true;
}

void part_reward::on_type_get_ans(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->empty()) return;
  // on_reward_get_ans appends to rewards_ without clearing it, so the rows of an earlier load have
  // to go here first.
  reset_all();
  if (answer_result(in_items) != 1) {
    log_mgr::instance().log(TAG, "onTypeGetAns");
    return;
  }
  types_ = coupon_types_of(in_items);
}

void part_reward::on_reward_get_ans(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->empty()) return;
  if (answer_result(in_items) != 1) {
    log_mgr::instance().log(TAG, "onGetAns");
    return;
  }
  for (const util_network::row& r : answer_rows(in_items, 5)) {
    coupon_reward_info info{parse_int(r[0]), parse_int(r[1]), parse_int(r[2]), parse_int(r[3]), parse_int(r[4])};
    // A type of -1 stands for none, so such a row never reaches the list.
    if (info.reward_type == -1) continue;
    rewards_.push_back(info);
  }
  show_rows_of_chosen_type();
}

void part_reward::show_rows_of_chosen_type() {
  items_.clear();
  // The chosen position survives reset_all, so a reload shows the same place in the list again.
  // With no type there, the rows stay empty.
  const int type_no = get_coupon_type(select_list_type_index_);
  if (type_no < 0) return;
  for (const coupon_reward_info& info : rewards_) {
    if (info.coupon_type != type_no) continue;
    item row;
    row.set_info(info);
    items_.push_back(row);
  }
}

void part_reward::on_list_coupon_type_select(int in_position) {
  select_list_type_index_ = in_position;
  show_rows_of_chosen_type();
}

int part_reward::get_coupon_type(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(types_.size())) return -1;
  return types_[static_cast<std::size_t>(in_position)].no;
}

bool part_reward::add_item() {
  item row;
  // Both leading numbers are -1: the row is not stored, and send_add takes its coupon type from
  // the list selection instead. The value starts at 0, which send_add refuses until at least 1 is
  // typed.
  row.set_info(coupon_reward_info{-1, -1, static_cast<int>(reward_type::GOODS), 0, 0});
  items_.push_back(row);
  return true;
}

namespace {

// Rows not stored yet have no number to tell them apart, so they count as one: -1 matches each row
// with a negative no, while 7 matches just 7. Sending one new row thus locks all new rows until
// the reload, which removes them anyway.
bool same_row(const coupon_reward_info& in_a, const coupon_reward_info& in_b) {
  return in_a.no >= 0 ? in_b.no == in_a.no : in_b.no < 0;
}

}  // namespace

void part_reward::lock(const coupon_reward_info& in_info) {
  for (item& row : items_) {
    if (same_row(in_info, row.info)) row.locked = true;
  }
}

bool part_reward::is_locked(const coupon_reward_info& in_info) const {
  for (const item& row : items_) {
    if (row.locked && same_row(in_info, row.info)) return true;
  }
  return false;
}

bool part_reward::send_add(const coupon_reward_info& in_info) {
  if (in_info.no >= 0) return refuse("send_add error. no >= 0");
  // on_update_click tests the lock before asking, so two questions opened on one row can both be
  // confirmed; this stops the second send.
  if (is_locked(in_info)) return refuse("send_add error. sent, waiting for the reload");
  const int type_no = get_coupon_type(select_list_type_index_);
  if (type_no < 0) return refuse("send_add error. coupon_type < 0");
  if (in_info.reward_type == -1) return refuse("send_add error. reward type none");
  if (in_info.reward_index < 0) return refuse("send_add error. reward index < 0");
  if (in_info.reward_value < 1) return refuse("send_add error. reward value < 1");
  lib_network::data_list fields;
  fields.add_item("type", std::to_string(type_no));
  fields.add_item("reward_type", std::to_string(in_info.reward_type));
  fields.add_item("reward_index", std::to_string(in_info.reward_index));
  fields.add_item("reward_value", std::to_string(in_info.reward_value));
  const bool sent = op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_REWARD_ADD_REQ, &fields,
      guarded([this](const std::vector<std::string>*) { send_get_all(); }), true, false);
  if (sent) lock(in_info);
  return sent;
}

bool part_reward::send_update(const coupon_reward_info& in_info) {
  // The request does not carry the coupon type, yet a record without one is refused as well.
  if (in_info.no < 0 || in_info.coupon_type < 0) return refuse("send_update error. no < 0");
  if (is_locked(in_info)) return refuse("send_update error. sent, waiting for the reload");
  if (in_info.reward_type == -1) return refuse("send_update error. reward type none");
  if (in_info.reward_index < 0) return refuse("send_update error. reward index < 0");
  if (in_info.reward_value < 1) return refuse("send_update error. reward value < 1");
  lib_network::data_list fields;
  fields.add_item("no", std::to_string(in_info.no));
  fields.add_item("reward_type", std::to_string(in_info.reward_type));
  fields.add_item("reward_index", std::to_string(in_info.reward_index));
  fields.add_item("reward_value", std::to_string(in_info.reward_value));
  const bool sent = op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_REWARD_UPDATE_REQ, &fields,
      guarded([this](const std::vector<std::string>*) { send_get_all(); }), true, false);
  if (sent) lock(in_info);
  return sent;
}

bool part_reward::send_delete(int in_no) {
  if (in_no < 0) return refuse("send_delete error. no < 0");
  lib_network::data_list fields;
  fields.add_item("no", std::to_string(in_no));
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_REWARD_DELETE_REQ, &fields,
      guarded([this](const std::vector<std::string>*) { send_get_all(); }), false, true);
}

void part_reward::on_send_update(const coupon_reward_info& in_info) {
  if (in_info.no < 0) {
    send_add(in_info);
  } else {
    send_update(in_info);
  }
}

void part_reward::on_send_delete(int in_no) {
  if (in_no < 0) {
    // There is nothing to delete on the server; reloading drops this row and the other unsaved
    // ones.
    send_get_all();
    return;
  }
  send_delete(in_no);
}

}  // namespace ns_op_tool::coupon
