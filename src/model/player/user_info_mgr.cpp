/*
 * Changes the goods wallet through two stores: goods_ for 64-bit counters and goods_infinity_ for
 * big numbers. An add or sub changes its store first, and only an accepted change with the flag
 * set goes on to after_process, which requests a save and raises event_goods_refresh; set_goods
 * goes there on every success. Saving copies both stores into one saved_data record, and loading
 * decodes such a record and replaces both stores from it. Loading raises no refresh event here, so
 * listeners are not told of the new amounts.
 */
#include "src/model/player/user_info_mgr.h"

#include <memory>

#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/infinity_number_codec.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_user::user_info_mgr::saved_data>;

namespace ns_user {

user_info_mgr& user_info_mgr::instance() {
  static user_info_mgr mgr;
  return mgr;
}

void user_info_mgr::init() {
  goods_.init();
  goods_infinity_.init();
  const number hundred(100);
  // The gold goes straight into the store, past this class's own add_goods, so building a wallet
  // neither requests a save nor raises a refresh through after_process.
  goods_infinity_.add_goods(goods_type::GOLD, &hundred, "");
}

void user_info_mgr::after_process(goods_type in_type) {
  save(false);
  dispatch_goods_refresh(in_type, false);
}

bool user_info_mgr::add_goods(goods_type in_type, std::int64_t in_value, bool in_need_after_process,
                              const std::string& in_reason) {
  if (!goods_.add_goods(in_type, in_value, in_reason)) return false;
  if (in_need_after_process) after_process(in_type);
  // The lifetime total follows every accepted add, whatever the after-process flag says; sub_goods
  // and set_goods leave it alone.
  if (in_type == goods_type::SANTA_SLIME2) {
    auto& record = ns_record::record_info_mgr::instance();
    // With taken at INT64_MAX - 3 and in_value 5, taken is above the limit INT64_MAX - 5, so
    // INT64_MAX is stored. The test subtracts because adding first would already overflow.
    const std::int64_t taken = record.take_santa_slime2();
    // The lifetime total saturates instead of wrapping: it gates a reward, it must not restart.
    record.set_take_santa_slime2(taken > INT64_MAX - in_value ? INT64_MAX : taken + in_value);
  }
  return true;
}

bool user_info_mgr::sub_goods(goods_type in_type, std::int64_t in_value, bool in_need_after_process,
                              bool in_use_shortage_popup, const std::string& in_reason) {
  // A zero or negative amount, or a type this store does not hold, ends here so that the shortage
  // popup below is not raised for it.
  if (in_value <= 0 || !goods_list::is_held(in_type)) return false;
  if (!goods_.sub_goods(in_type, in_value, in_reason)) {
    if (in_use_shortage_popup) {
      ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::type::GOODS,
                                                          static_cast<int>(in_type), in_value, nullptr);
    }
    return false;
  }
  if (in_need_after_process) after_process(in_type);
  return true;
}

bool user_info_mgr::set_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason) {
  if (!goods_.set_goods(in_type, in_value, in_reason)) return false;
  after_process(in_type);
  return true;
}

bool user_info_mgr::has_goods(goods_type in_type, std::int64_t in_value) { return goods_.has_goods(in_type, in_value); }

std::int64_t user_info_mgr::get_goods(goods_type in_type) const { return goods_.get_goods(in_type); }

bool user_info_mgr::add_goods(goods_type in_type, const number* in_value, bool in_need_after_process,
                              const std::string& in_reason) {
  if (!goods_infinity_.add_goods(in_type, in_value, in_reason)) return false;
  if (in_need_after_process) after_process(in_type);
  return true;
}

bool user_info_mgr::sub_goods(goods_type in_type, const number* in_value, bool in_need_after_process,
                              bool in_use_shortage_popup, const std::string& in_reason) {
  if (!in_value || !goods_infinity_list::is_held(in_type)) return false;
  if (!goods_infinity_.sub_goods(in_type, in_value, in_reason)) {
    if (in_use_shortage_popup) {
      // The big amount goes in the last argument with -1 in the counter's place; the counter
      // version passes its amount and nullptr.
      ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::type::GOODS,
                                                          static_cast<int>(in_type), -1, in_value);
    }
    return false;
  }
  if (in_need_after_process) after_process(in_type);
  return true;
}

bool user_info_mgr::set_goods(goods_type in_type, const number* in_value, const std::string& in_reason) {
  if (!goods_infinity_.set_goods(in_type, in_value, in_reason)) return false;
  after_process(in_type);
  return true;
}

bool user_info_mgr::has_goods(goods_type in_type, const number* in_value) {
  return goods_infinity_.has_goods(in_type, in_value);
}

user_info_mgr::number* user_info_mgr::get_goods_infinity(goods_type in_type) {
  return goods_infinity_.get_goods(in_type);
}

bool user_info_mgr::dispatch_goods_refresh(goods_type in_type, bool) { return event_goods_refresh.raise(in_type); }

bool user_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> user_info_mgr::save_to_data() {
  // The record takes copies, so encoding works on a snapshot and leaves the live stores untouched.
  saved_data data{goods_, goods_infinity_};
  return serializer::ObjectToByteArraySerialize(data);
}

bool user_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes the whole record and discards it, so bytes can be tested without touching the wallet.
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool user_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> data = serializer::Deserialize<saved_data>(in_bytes);
  // Decoding ends before either store is assigned, so unreadable bytes leave the current wallet
  // whole.
  if (!data) return false;
  goods_ = std::move(data->goods);
  goods_infinity_ = std::move(data->goods_infinity);
  goods_.check_exception();
  goods_infinity_.check_exception();
  // A counter is never negative; a file that says otherwise is taken as 0.
  for (goods_type t : goods_.items_.index_list()) {
    if (goods_item* item = goods_.items_.find(t); item && item->value_ < 0) item->value_ = 0;
  }
  return true;
}

bool user_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::USER, ns_timer::timer_enum::type::SAVE_DELAY_USER,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_user
