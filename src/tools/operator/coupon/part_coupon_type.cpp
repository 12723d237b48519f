/*
 * Lists the coupon types and turns each row's edits into requests. A row does not call the page:
 * after the operator confirms, it raises an event on op_tool_mgr, and the page, subscribed for its
 * lifetime, picks add, update or delete, telling stored rows from new ones by the sign of no. The
 * answers to those requests are not read; each one triggers send_get, and on_get_ans builds the
 * rows anew. That rebuild is also what releases locked rows.
 */
#include "src/tools/operator/coupon/part_coupon_type.h"

#include "src/framework/core/log_mgr.h"
#include "src/tools/operator/coupon/coupon_type_rows.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_tool_mgr.h"

namespace ns_op_tool::coupon {

namespace {

bool refuse(const char* in_line) {
  log_mgr::instance().log(part_coupon_type::TAG, in_line);
  return false;
}

}  // namespace

// Loads the record and resets the typed fields to it. A new item starts with use_position -1, so
// an unknown use type there reads back as NONE from select_use_type.
void part_coupon_type::item::set_info(const coupon_type_info& in_info) {
  info = in_info;
  input_name = in_info.name;
  input_date = in_info.expiration_date;
  // A use type outside the list leaves the drop-down as it was.
  const int pos = use_type_position(static_cast<int>(in_info.use));
  if (pos >= 0) use_position = pos;
}

use_type part_coupon_type::item::select_use_type() const {
  if (use_position < 0 || use_position >= static_cast<int>(std::size(USE_TYPES))) return use_type::NONE;
  return USE_TYPES[use_position].value;
}

void part_coupon_type::item::on_update_click() {
  if (locked) return;
  // The row may be gone by the time the operator answers: the answer works on a copy.
  op_tool_mgr::instance().confirm("update?", [copy = *this]() mutable {
    copy.info.name = copy.input_name;
    copy.info.expiration_date = copy.input_date;
    copy.info.use = copy.select_use_type();
    op_tool_mgr::instance().dispatch_send_coupon_type_update(&copy.info);
  });
}

void part_coupon_type::item::on_remove_click() {
  if (locked) return;
  // Only the number is captured, so the answer does not depend on the row still being in the list.
  const int no = info.no;
  op_tool_mgr::instance().confirm("remove?", [no] { op_tool_mgr::instance().dispatch_send_coupon_type_delete(no); });
}

part_coupon_type::part_coupon_type() {
  op_tool_mgr& mgr = op_tool_mgr::instance();
  mgr.send_coupon_type_update.add(this, &part_coupon_type::on_send_update);
  mgr.send_coupon_type_delete.add(this, &part_coupon_type::on_send_delete);
}

// The manager can outlive the page, so both subscriptions are undone with the same object and
// method they were added with.
part_coupon_type::~part_coupon_type() {
  op_tool_mgr& mgr = op_tool_mgr::instance();
  mgr.send_coupon_type_update.remove(this, &part_coupon_type::on_send_update);
  mgr.send_coupon_type_delete.remove(this, &part_coupon_type::on_send_delete);
}

void part_coupon_type::on_refresh_click() {
  items_.clear();
  send_get();
}

bool part_coupon_type::add_item() {
  coupon_type_info fresh;
  fresh.use = use_type::NONE;
  item row;
  row.set_info(fresh);
  items_.push_back(row);
  return true;
}

bool part_coupon_type::send_get() {
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_TYPE_GET_REQ, nullptr, guarded([this](const std::vector<std::string>* a) { on_get_ans(a); }),
      false, true);
}

// A null or empty answer keeps the rows on screen. A non-empty one replaces them, and a result
// other than 1 leaves the list empty.
void part_coupon_type::on_get_ans(const std::vector<std::string>* in_items) {
  if (!in_items || in_items->empty()) return;
  items_.clear();
  if (answer_result(in_items) != 1) {
    log_mgr::instance().log(TAG, "onGetAns");
    return;
  }
  for (const coupon_type_info& info : coupon_types_of(in_items)) {
    item row;
    row.set_info(info);
    items_.push_back(row);
  }
}

void part_coupon_type::on_edit_ans(const std::vector<std::string>*) { send_get(); }

void part_coupon_type::lock(int in_no) {
  for (item& row : items_) {
    if (row.info.no == in_no) row.locked = true;
  }
}

// Takes only records not stored yet, marked by a negative no; name and date must be filled. The
// first failed check logs its line and nothing is sent.
bool part_coupon_type::send_add(const coupon_type_info& in_info) {
  if (in_info.no >= 0) return refuse("send_add error. no >= 0");
  if (in_info.name.empty()) return refuse("send_add error. name empty");
  if (in_info.expiration_date.empty()) return refuse("send_add error. expiration date empty");
  lib_network::data_list fields;
  fields.add_item("name", in_info.name);
  fields.add_item("use_type", std::to_string(static_cast<int>(in_info.use)));
  fields.add_item("date", in_info.expiration_date);
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_TYPE_ADD_REQ, &fields, guarded([this](const std::vector<std::string>* a) { on_edit_ans(a); }),
      false, true);
}

bool part_coupon_type::send_update(const coupon_type_info& in_info) {
  if (in_info.no < 0) return refuse("send_update error. no < 0");
  if (in_info.name.empty()) return refuse("send_update error. name empty");
  if (in_info.expiration_date.empty()) return refuse("send_update error. expiration date empty");
  lib_network::data_list fields;
  fields.add_item("no", std::to_string(in_info.no));
  fields.add_item("name", in_info.name);
  fields.add_item("use_type", std::to_string(static_cast<int>(in_info.use)));
  fields.add_item("date", in_info.expiration_date);
  const bool sent = op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_TYPE_UPDATE_REQ, &fields, guarded([this](const std::vector<std::string>* a) { on_edit_ans(a); }),
      false, true);
  // Locked only once the request went out: a refused or unsent update leaves the row open for
  // another try. The flag makes both click handlers return early.
  if (sent) lock(in_info.no);
  return sent;
}

bool part_coupon_type::send_delete(int in_no) {
  if (in_no < 0) return refuse("send_delete error. no < 0");
  lib_network::data_list fields;
  fields.add_item("no", std::to_string(in_no));
  const bool sent = op_tool_mgr::instance().send_packet(
      op_packet_enum::COUPON_TYPE_DELETE_REQ, &fields, guarded([this](const std::vector<std::string>* a) { on_edit_ans(a); }),
      false, true);
  if (sent) lock(in_no);
  return sent;
}

// The sign of no decides: -1 goes to send_add, 0 or 12 to send_update, so 0 counts as a stored
// number.
void part_coupon_type::on_send_update(const coupon_type_info& in_info) {
  if (in_info.no < 0) {
    send_add(in_info);
  } else {
    send_update(in_info);
  }
}

void part_coupon_type::on_send_delete(int in_no) {
  // A row never stored vanishes with the reload.
  if (in_no < 0) {
    // The reload rebuilds the whole list, so other rows not stored yet and values typed but not
    // sent go with it.
    send_get();
    return;
  }
  send_delete(in_no);
}

}  // namespace ns_op_tool::coupon
