// ns_goods::goods_info_mgr<Index>: a saved store of 64-bit counted items, one per value of an
// index enum, with an optional cap per item. Every change of a counter goes to the goods log
// under the store's reward type, asks for a debounced save of its save kind and tells the owner
// one frame later (onDispatchRefresh). Additions beyond the 64-bit range are refused.
// A concrete store (the pick-key store) supplies onDispatchRefresh and get_index_int.
#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nrbf/binding.h"
#include "src/core/data_struct.h"
#include "src/core/enums.h"
#include "src/core/serializer.h"
#include "src/core/timer.h"
#include "src/player/goods_enum.h"
#include "src/player/goods_info.h"
#include "src/player/goods_log.h"
#include "src/player/goods_store.h"
#include "src/player/reward_enum.h"
#include "src/player/save_data_enum.h"
#include "src/player/save_data_interface.h"
#include "src/player/save_request.h"

namespace ns_goods {

template <class Index>
class goods_info_mgr : public ns_save_data::save_data_interface, public goods_store {
 public:
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using item_ptr = std::shared_ptr<goods_info>;
  using table = data_struct<Index, item_ptr>;

  struct saved_data {
    data_struct<std::int32_t, goods_info> items;
    static constexpr const char* nrbf_name = "ns_goods.goods_info_mgr`1+saved_data";
    static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_data::items)); }
  };

  goods_info_mgr(std::string in_tag, ns_reward::reward_enum::type in_type,
                 ns_save_data::save_data_enum::type in_save_type, ns_timer::timer_enum::type in_save_delay_type)
      : tag_(std::move(in_tag)), type_(in_type), save_type_(in_save_type), save_delay_type_(in_save_delay_type) {}
  ~goods_info_mgr() override = default;

  // Two-phase: a subclass calls init() from its own constructor, so its init_items is the one run.
  void init() { init_items(); }

  const std::string& tag() const { return tag_; }
  ns_reward::reward_enum::type type() const { return type_; }
  ns_save_data::save_data_enum::type save_type() const { return save_type_; }
  ns_timer::timer_enum::type save_delay_type() const { return save_delay_type_; }
  table* items() { return items_.get(); }

  // --- save contract ---
  bool reset() override {
    if (items_) {
      items_->reset();
    } else {
      init();
    }
    save(true);
    return true;
  }
  std::vector<std::uint8_t> save_to_data() override {
    saved_data data;
    if (items_) {
      for (const Index& k : items_->index_list()) {
        if (const item_ptr* item = items_->find(k); item && *item) data.items.add(static_cast<std::int32_t>(k), **item);
      }
    }
    return serializer::ObjectToByteArraySerialize(data);
  }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
  }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override {
    std::shared_ptr<saved_data> data = serializer::Deserialize<saved_data>(in_bytes);
    if (!data) return false;
    init_items();
    for (std::int32_t k : data->items.index_list()) {
      goods_info info = data->items.get_item(k);
      info.data_.type_ = k;
      items_->add(static_cast<Index>(k), std::make_shared<goods_info>(info));
    }
    return true;
  }
  bool save(bool in_is_direct) override {
    return save_request::request(save_type_, save_delay_type_, SAVE_DELAY_SEC, in_is_direct);
  }

  // --- items ---
  item_ptr get_item(Index in_index) const { return items_ ? items_->get_item(in_index) : nullptr; }
  std::int64_t get_value(Index in_index) const {
    item_ptr item = get_item(in_index);
    return item ? item->value() : 0;
  }
  item_ptr make_item(Index in_index, std::int64_t in_max_value) {
    if (!items_) return nullptr;
    auto item = std::make_shared<goods_info>(static_cast<std::int32_t>(in_index), in_max_value);
    items_->add(in_index, item);
    return item;
  }

  // The core write: logs, saves and tells the owner as asked; false when nothing changes.
  bool set_value(Index in_index, std::int64_t in_value, bool in_need_save, bool in_need_dispatch) {
    item_ptr item = get_item(in_index);
    if (!item || item->value() == in_value) return false;
    const std::int64_t old = item->value();
    item->set_value(in_value);
    // Both values are within range, so their difference is defined unless the signs differ widely.
    std::int64_t change = 0;
    if (__builtin_sub_overflow(in_value, old, &change)) change = in_value > old ? INT64_MAX : INT64_MIN;
    goods_log::send(type_, get_index_int(in_index), change, in_value, "");
    if (in_need_save) save(false);
    if (in_need_dispatch) dispatch_refresh(in_index);
    return true;
  }

  // Uncapped add: the cap is not consulted and is_force has no effect.
  virtual bool add_item(Index in_index, std::int64_t in_value, bool in_need_save, bool in_is_force) {
    (void)in_is_force;
    if (in_value <= 0 || !items_) return false;
    item_ptr item = get_item(in_index);
    if (!item) item = make_item(in_index, -1);
    if (item->value() > std::numeric_limits<std::int64_t>::max() - in_value) return false;
    return set_value(in_index, item->value() + in_value, in_need_save, true);
  }
  // Capped add: an existing item keeps its own cap; unless forced, the addition is cut to the cap.
  bool add_item(Index in_index, std::int64_t in_value, std::int64_t in_max_value, bool in_need_save, bool in_is_force) {
    if (in_value <= 0 || !items_) return false;
    item_ptr item = get_item(in_index);
    if (!item) item = make_item(in_index, in_max_value);
    std::int64_t value = in_value;
    if (!in_is_force && item->max_value() > 0) {
      if (item->value() >= item->max_value()) return false;
      if (value > item->max_value() - item->value()) value = item->max_value() - item->value();
    }
    if (item->value() > std::numeric_limits<std::int64_t>::max() - value) return false;
    return set_value(in_index, item->value() + value, in_need_save, true);
  }
  virtual bool sub_item(Index in_index, std::int64_t in_value, bool in_need_save, goods_enum::sub_type in_sub_type) {
    if (in_value <= 0 || !items_) return false;
    const std::int64_t current = get_value(in_index);
    if (current <= 0) return false;
    std::int64_t next = current - in_value;  // current > 0 and value > 0: no overflow
    if (next < 0) {
      if (in_sub_type == goods_enum::sub_type::SET_0_BELOW_0) {
        next = 0;
      } else if (in_sub_type == goods_enum::sub_type::FAIL_BELOW_0) {
        return false;
      }
    }
    return set_value(in_index, next, in_need_save, true);
  }
  virtual bool set_item(Index in_index, std::int64_t in_value) { return set_item(in_index, in_value, -1); }
  bool set_item(Index in_index, std::int64_t in_value, std::int64_t in_max_value) {
    if (in_value < 0 || !items_) return false;
    if (!get_item(in_index)) make_item(in_index, in_max_value);
    return set_value(in_index, in_value, true, true);
  }
  bool has_value(Index in_index, std::int64_t in_value) const {
    return in_value > 0 && items_ && get_value(in_index) >= in_value;
  }
  bool is_full(Index in_index) const {
    item_ptr item = get_item(in_index);
    return item && item->is_full();
  }
  // Queues onDispatchRefresh([index]) for the next frame; each change queues its own notice.
  bool dispatch_refresh(Index in_index) {
    ns_timer::timer* t = ns_timer::timer::instance();
    if (!t) return false;
    auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
    std::weak_ptr<bool> alive = alive_;
    return t->start(
        ns_timer::timer_enum::type::DELAY_REFRESH_GOODS_INFO, 1,
        [this, alive](const obj_list& in_list) {
          if (!alive.expired()) onDispatchRefresh(in_list);
        },
        params, false);
  }
  std::int64_t get_total_value() const override {
    std::int64_t sum = 0;
    if (!items_) return 0;
    for (const Index& k : items_->index_list()) {
      const std::int64_t v = get_value(k);
      if (__builtin_add_overflow(sum, v, &sum)) return v > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
  }

  // --- goods_store ---
  bool add_item_int(int i, std::int64_t v, bool s, bool f) override { return add_item(static_cast<Index>(i), v, s, f); }
  bool sub_item_int(int i, std::int64_t v, bool s, goods_enum::sub_type t) override {
    return sub_item(static_cast<Index>(i), v, s, t);
  }
  bool set_item_int(int i, std::int64_t v) override { return set_item(static_cast<Index>(i), v); }
  bool has_value_int(int i, std::int64_t v) const override { return has_value(static_cast<Index>(i), v); }
  std::int64_t get_value_int(int i) const override { return get_value(static_cast<Index>(i)); }
  bool reset_store() override { return reset(); }

 protected:
  // A fresh empty keyed store (a subclass may give it its own comparer).
  virtual void init_items() { items_ = std::make_unique<table>(); }
  virtual void onDispatchRefresh(const obj_list& in_obj_list) = 0;
  virtual int get_index_int(Index in_index) const = 0;

  std::unique_ptr<table> items_;

 private:
  std::string tag_;
  ns_reward::reward_enum::type type_;
  ns_save_data::save_data_enum::type save_type_;
  ns_timer::timer_enum::type save_delay_type_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ns_goods
