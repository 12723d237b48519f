// ns_goods::goods_infinity_info_mgr<Index, Comparer>: the big-number twin of goods_info_mgr: a saved store
// of uncapped big amounts, one per value of an index enum, saved through a debounced timer and
// telling its owner one frame after each change. Big-number changes are not sent to the goods
// log. A concrete store supplies onDispatchRefresh and get_index_int.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_infinity_info.h"
#include "src/model/player/goods_info_mgr_base.h"

namespace ns_goods {

// The big-number store's save record, ns_goods.goods_infinity_info_mgr`1+saved_data closed
// over Index.
template <class Index, class Comparer>
struct goods_infinity_info_saved_data {
  data_struct<Index, goods_infinity_info<Index>, std::hash<Index>, Comparer> items;
  static constexpr const char* nrbf_name = "ns_goods.goods_infinity_info_mgr`1+saved_data";
  using nrbf_generic = std::tuple<Index>;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &goods_infinity_info_saved_data::items));
  }
};

// Writes keep one order: find or make the item, change its number, then ask for the save and the
// refresh. A refused change returns before both, so a false result brings neither.
template <class Index, class Comparer = std::equal_to<Index>>
class goods_infinity_info_mgr : public goods_info_mgr_base<Index, goods_infinity_info<Index>,
                                                           goods_infinity_info_saved_data<Index, Comparer>, Comparer> {
  using base =
      goods_info_mgr_base<Index, goods_infinity_info<Index>, goods_infinity_info_saved_data<Index, Comparer>, Comparer>;

 public:
  using number = lib_infinity_number::infinity_number;
  using base::dispatch_refresh;
  using base::get_item;
  using base::save;
  using typename base::item_ptr;

  goods_infinity_info_mgr(std::string in_tag, ns_reward::reward_enum::type in_type,
                          ns_save_data::save_data_enum::type in_save_type,
                          ns_timer::timer_enum::type in_save_delay_type)
      : base(std::move(in_tag), in_type, in_save_type, in_save_delay_type) {}
  ~goods_infinity_info_mgr() override = default;

  // The item's live amount, or null.
  number* get_value(Index in_index) const {
    // The pointer leads into an item shared with the table, so it holds only as long as the table
    // or another holder keeps that item.
    item_ptr item = get_item(in_index);
    return item ? item->value() : nullptr;
  }
  // Adds without looking for an existing key, so callers check get_item first. It neither saves
  // nor dispatches; that is left to the write that follows.
  item_ptr make_item(Index in_index) {
    if (!items_) return nullptr;
    auto item = std::make_shared<goods_infinity_info<Index>>(in_index);
    items_->add(in_index, item);
    return item;
  }

  // Needs an existing item. Unlike the counted store, it does not compare old and new, so writing
  // the same amount still saves, dispatches and returns true.
  bool set_value(Index in_index, const number* in_value, bool in_need_save, bool in_need_dispatch) {
    item_ptr item = get_item(in_index);
    if (!item || !in_value) return false;
    *item->value() = number(in_value);
    if (in_need_save) save(false);
    if (in_need_dispatch) dispatch_refresh(in_index);
    return true;
  }
  virtual bool add_item(Index in_index, const number* in_value, bool in_need_save, bool in_is_force) {
    (void)in_is_force;
    // Checking items_ here is what lets the code below use make_item's result without a null test,
    // since make_item returns null only when there is no table.
    if (!in_value || !items_) return false;
    item_ptr item = get_item(in_index);
    if (!item) item = make_item(in_index);
    if (!item->value()->add(in_value, true)) return false;
    if (in_need_save) save(false);
    // The owner is told on every accepted add, while the save depends on the caller's flag.
    dispatch_refresh(in_index);
    return true;
  }
  // Below zero: ENABLE_BELOW_0 leaves 0; FAIL_BELOW_0 and SET_0_BELOW_0 refuse.
  virtual bool sub_item(Index in_index, const number* in_value, bool in_need_save, goods_enum::sub_type in_sub_type) {
    // A missing item is refused rather than made, so a subtraction never adds a key to the table.
    item_ptr item = in_value && items_ ? get_item(in_index) : nullptr;
    if (!item) return false;
    // A separate number keeps the amount to subtract steady even if the caller passes the item's
    // own live number.
    number target(in_value);
    if (!item->value()->sub(target, in_sub_type == goods_enum::sub_type::ENABLE_BELOW_0, true)) return false;
    if (in_need_save) save(false);
    dispatch_refresh(in_index);
    return true;
  }
  virtual bool set_item(Index in_index, const number* in_value) {
    if (!in_value || !items_) return false;
    // set_value refuses a missing item, so it has to be made first; the write then always saves
    // and dispatches.
    if (!get_item(in_index)) make_item(in_index);
    return set_value(in_index, in_value, true, true);
  }
  bool has_value(Index in_index, const number* in_value) const {
    // An item not in the table fails even when the amount asked for is zero.
    number* held = in_value ? get_value(in_index) : nullptr;
    if (!held) return false;
    number target(in_value);
    // Only SMALL fails, so equality is enough: holding 5 covers a request for 5, but not one for
    // 6.
    return lib_infinity_number::util_infinity_number::instance().compare(held, &target) !=
           lib_infinity_number::infinity_number_enum::SMALL;
  }

 protected:
  using base::items_;

  // Builds a fresh shared item from the saved one. The table key overrides the index saved inside
  // the item, so the two agree after loading.
  item_ptr load_item(Index in_key, const goods_infinity_info<Index>& in_saved) const override {
    auto item = std::make_shared<goods_infinity_info<Index>>(in_saved);
    item->index_ = in_key;
    return item;
  }
};

}  // namespace ns_goods
