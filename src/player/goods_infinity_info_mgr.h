// ns_goods::goods_infinity_info_mgr<Index>: the big-number twin of goods_info_mgr: a saved store
// of uncapped big amounts, one per value of an index enum, saved through a debounced timer and
// telling its owner one frame after each change. Big-number changes are not sent to the goods
// log. A concrete store supplies onDispatchRefresh and get_index_int.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nrbf/binding.h"
#include "src/core/data_struct.h"
#include "src/core/enums.h"
#include "src/core/infinity_number.h"
#include "src/core/serializer.h"
#include "src/core/timer.h"
#include "src/core/util_infinity_number.h"
#include "src/player/goods_enum.h"
#include "src/player/goods_infinity_info.h"
#include "src/player/reward_enum.h"
#include "src/player/save_data_enum.h"
#include "src/player/save_data_interface.h"
#include "src/player/save_request.h"

namespace ns_goods {

// Keeps shared items in a table keyed by Index. A change is written into the item's own number,
// then asks for a delayed save and queues a notice to the subclass. Until init() or a successful
// load builds the table, lookups give null and changes are refused.
template <class Index>
class goods_infinity_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using number = lib_infinity_number::infinity_number;
  using item_ptr = std::shared_ptr<goods_infinity_info>;
  using table = data_struct<Index, item_ptr>;

  // The saved form uses plain integer keys and holds items by value, so neither the enum type nor
  // the shared pointers enter the save.
  struct saved_data {
    data_struct<std::int32_t, goods_infinity_info> items;
    static constexpr const char* nrbf_name = "ns_goods.goods_infinity_info_mgr`1+saved_data";
    static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_data::items)); }
  };

  // Leaves the table null: a virtual init_items called from this constructor would not reach a
  // subclass's override.
  goods_infinity_info_mgr(std::string in_tag, ns_reward::reward_enum::type in_type,
                          ns_save_data::save_data_enum::type in_save_type,
                          ns_timer::timer_enum::type in_save_delay_type)
      : tag_(std::move(in_tag)), type_(in_type), save_type_(in_save_type), save_delay_type_(in_save_delay_type) {}
  ~goods_infinity_info_mgr() override = default;

  // Two-phase: a subclass calls init() from its own constructor.
  void init() { init_items(); }
  const std::string& tag() const { return tag_; }
  ns_reward::reward_enum::type type() const { return type_; }
  // Borrowed pointer, null before init(). A load replaces the table, so fetch it again afterwards.
  table* items() { return items_.get(); }

  // An existing table is reset in place and a missing one is built. The save is asked for as
  // direct, unlike the delayed one after ordinary changes.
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
        // Null entries are skipped; the others are copied, so serializing works on a snapshot.
        if (const item_ptr* item = items_->find(k); item && *item) data.items.add(static_cast<std::int32_t>(k), **item);
      }
    }
    return serializer::ObjectToByteArraySerialize(data);
  }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
  }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override {
    // Decoding comes before init_items, so unreadable bytes return false and leave the current
    // items in place.
    std::shared_ptr<saved_data> data = serializer::Deserialize<saved_data>(in_bytes);
    if (!data) return false;
    init_items();
    for (std::int32_t k : data->items.index_list()) {
      auto item = std::make_shared<goods_infinity_info>(data->items.get_item(k));
      // The table key wins over the index stored in the item: key 3 with a stored -1 gives index
      // 3.
      item->index_ = k;
      items_->add(static_cast<Index>(k), item);
    }
    return true;
  }
  bool save(bool in_is_direct) override {
    return save_request::request(save_type_, save_delay_type_, SAVE_DELAY_SEC, in_is_direct);
  }

  item_ptr get_item(Index in_index) const { return items_ ? items_->get_item(in_index) : nullptr; }
  // The item's live amount, or null.
  number* get_value(Index in_index) const {
    item_ptr item = get_item(in_index);
    return item ? item->value() : nullptr;
  }
  item_ptr make_item(Index in_index) {
    if (!items_) return nullptr;
    auto item = std::make_shared<goods_infinity_info>(static_cast<std::int32_t>(in_index));
    items_->add(in_index, item);
    return item;
  }

  // Never creates an item; set_item does that first. There is no test for an equal amount, so
  // writing the same number again still saves and notifies as asked.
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
    if (!in_value || !items_) return false;
    item_ptr item = get_item(in_index);
    // A missing item is made before adding and stays in the table even if the add is refused; a
    // refusal asks for no save and sends no notice.
    if (!item) item = make_item(in_index);
    if (!item->value()->add(in_value, true)) return false;
    if (in_need_save) save(false);
    dispatch_refresh(in_index);
    return true;
  }
  // Below zero: ENABLE_BELOW_0 leaves 0; FAIL_BELOW_0 and SET_0_BELOW_0 refuse.
  virtual bool sub_item(Index in_index, const number* in_value, bool in_need_save, goods_enum::sub_type in_sub_type) {
    // Unlike add_item, a missing item is refused rather than created.
    item_ptr item = in_value && items_ ? get_item(in_index) : nullptr;
    if (!item) return false;
    // Works on a copy, so the caller's const amount is not touched.
    number target(in_value);
    if (!item->value()->sub(target, in_sub_type == goods_enum::sub_type::ENABLE_BELOW_0, true)) return false;
    if (in_need_save) save(false);
    dispatch_refresh(in_index);
    return true;
  }
  virtual bool set_item(Index in_index, const number* in_value) {
    if (!in_value || !items_) return false;
    if (!get_item(in_index)) make_item(in_index);
    return set_value(in_index, in_value, true, true);
  }
  bool has_value(Index in_index, const number* in_value) const {
    number* held = in_value ? get_value(in_index) : nullptr;
    // A missing item counts as not enough, whatever amount is asked for.
    if (!held) return false;
    number target(in_value);
    // Anything but SMALL passes, so an equal amount is enough: holding 5 satisfies 5 but not 8.
    return lib_infinity_number::util_infinity_number::instance().compare(held, &target) !=
           lib_infinity_number::infinity_number_enum::SMALL;
  }
  // The index travels as the only entry of the list given to onDispatchRefresh. Without a timer
  // this returns false and no notice comes, but the change already made stands.
  bool dispatch_refresh(Index in_index) {
    ns_timer::timer* t = ns_timer::timer::instance();
    if (!t) return false;
    auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_index});
    // The callback may fire after the store is gone. The weak pointer expires with alive_, so the
    // test stops it from using a dead this.
    std::weak_ptr<bool> alive = alive_;
    return t->start(
        ns_timer::timer_enum::type::DELAY_REFRESH_GOODS_INFO, 1,
        [this, alive](const obj_list& in_list) {
          if (!alive.expired()) onDispatchRefresh(in_list);
        },
        params, false);
  }

 protected:
  // Drops any earlier table with its items. Loading calls it too, so an override also shapes the
  // table that a load fills.
  virtual void init_items() { items_ = std::make_unique<table>(); }
  virtual void onDispatchRefresh(const obj_list& in_obj_list) = 0;
  virtual int get_index_int(Index in_index) const = 0;

  std::unique_ptr<table> items_;

 private:
  std::string tag_;
  ns_reward::reward_enum::type type_;
  ns_save_data::save_data_enum::type save_type_;
  ns_timer::timer_enum::type save_delay_type_;
  // Its value is never read; only its lifetime matters, as the sign that the store still exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ns_goods
