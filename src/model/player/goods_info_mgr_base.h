// ns_goods::goods_info_mgr_base<Index, Info, Saved, Comparer>: the plumbing the counted and the
// big-number goods stores share: a keyed table of items, one per value of an index enum (keys
// compared by Comparer), its save record (Saved, holding `items`: the same table by value), the
// debounced save of the store's save kind, and the next-frame notice to the owner
// (onDispatchRefresh). The stores add the arithmetic.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"
#include "src/services/game/timer.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/reward_enum.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_request.h"

namespace ns_goods {

template <class Index, class Info, class Saved, class Comparer = std::equal_to<Index>>
class goods_info_mgr_base : public ns_save_data::save_data_interface {
 public:
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using item_ptr = std::shared_ptr<Info>;
  using table = data_struct<Index, item_ptr, std::hash<Index>, Comparer>;
  using saved_data = Saved;

  goods_info_mgr_base(std::string in_tag, ns_reward::reward_enum::type in_type,
                      ns_save_data::save_data_enum::type in_save_type, ns_timer::timer_enum::type in_save_delay_type)
      : tag_(std::move(in_tag)), type_(in_type), save_type_(in_save_type), save_delay_type_(in_save_delay_type) {}
  ~goods_info_mgr_base() override = default;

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
    Saved data;
    if (items_) {
      for (const Index& k : items_->index_list()) {
        if (const item_ptr* item = items_->find(k); item && *item) data.items.add(k, **item);
      }
    }
    return serializer::ObjectToByteArraySerialize(data);
  }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    return serializer::Deserialize<Saved>(in_bytes) != nullptr;
  }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override {
    std::shared_ptr<Saved> data = serializer::Deserialize<Saved>(in_bytes);
    if (!data) return false;
    init_items();
    for (const Index& k : data->items.index_list()) items_->add(k, load_item(k, data->items.get_item(k)));
    return true;
  }
  bool save(bool in_is_direct) override {
    return save_request::request(save_type_, save_delay_type_, SAVE_DELAY_SEC, in_is_direct);
  }

  // --- items ---
  item_ptr get_item(Index in_index) const { return items_ ? items_->get_item(in_index) : nullptr; }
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

 protected:
  // A fresh empty keyed store (a subclass may give it its own comparer).
  virtual void init_items() { items_ = std::make_unique<table>(); }
  virtual void onDispatchRefresh(const obj_list& in_obj_list) = 0;
  virtual int get_index_int(Index in_index) const = 0;
  // A saved item made live again; the key is written into it, since the record keys it only by
  // its place in the table.
  virtual item_ptr load_item(Index in_key, const Info& in_saved) const = 0;

  std::unique_ptr<table> items_;

 private:
  std::string tag_;
  ns_reward::reward_enum::type type_;
  ns_save_data::save_data_enum::type save_type_;
  ns_timer::timer_enum::type save_delay_type_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ns_goods
