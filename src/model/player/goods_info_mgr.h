// ns_goods::goods_info_mgr<Index, Comparer>: a saved store of 64-bit counted items, one per value
// of an index enum (keys compared by Comparer, whose class name, when it has one, travels with
// the saved table), with an optional cap per item. Every change of a counter goes to the goods
// log under the store's reward type, asks for a debounced save of its save kind and tells the
// owner one frame later (onDispatchRefresh). Additions beyond the 64-bit range are refused.
// A concrete store (the pick-key store) supplies onDispatchRefresh and get_index_int.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_info.h"
#include "src/model/player/goods_info_mgr_base.h"
#include "src/model/player/goods_log.h"
#include "src/model/player/goods_store.h"

namespace ns_goods {

// The counted store's save record, ns_goods.goods_info_mgr`1+saved_data closed over Index.
template <class Index, class Comparer>
struct goods_info_saved_data {
  data_struct<Index, goods_info<Index>, std::hash<Index>, Comparer> items;
  static constexpr const char* nrbf_name = "ns_goods.goods_info_mgr`1+saved_data";
  using nrbf_generic = std::tuple<Index>;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &goods_info_saved_data::items));
  }
};

template <class Index, class Comparer = std::equal_to<Index>>
class goods_info_mgr
    : public goods_info_mgr_base<Index, goods_info<Index>, goods_info_saved_data<Index, Comparer>, Comparer>,
      public goods_store {
  using base = goods_info_mgr_base<Index, goods_info<Index>, goods_info_saved_data<Index, Comparer>, Comparer>;

 public:
  using base::dispatch_refresh;
  using base::get_item;
  using base::reset;
  using base::save;
  using base::type;
  using typename base::item_ptr;

  goods_info_mgr(std::string in_tag, ns_reward::reward_enum::type in_type,
                 ns_save_data::save_data_enum::type in_save_type, ns_timer::timer_enum::type in_save_delay_type)
      : base(std::move(in_tag), in_type, in_save_type, in_save_delay_type) {}
  ~goods_info_mgr() override = default;

  // --- items ---
  std::int64_t get_value(Index in_index) const {
    item_ptr item = get_item(in_index);
    return item ? item->value() : 0;
  }
  item_ptr make_item(Index in_index, std::int64_t in_max_value) {
    if (!items_) return nullptr;
    auto item = std::make_shared<goods_info<Index>>(in_index, in_max_value);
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
    goods_log::send(type(), get_index_int(in_index), change, in_value, "");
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
  using base::get_index_int;
  using base::items_;

  item_ptr load_item(Index in_key, const goods_info<Index>& in_saved) const override {
    auto item = std::make_shared<goods_info<Index>>(in_saved);
    item->data_.set_type(in_key);
    return item;
  }
};

}  // namespace ns_goods
