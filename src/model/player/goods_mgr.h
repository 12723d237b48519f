// ns_goods::goods_mgr: the goods facade. Goods of reward type GOODS live in the wallet, pick keys
// (reward type PICK_KEY, kinds 0..6) in the pick-key store that the gacha feature installs;
// every other reward type is refused. Lazy singleton for the process, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_store.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_enum.h"
#include "src/model/player/util_str.h"

namespace ns_goods {

class goods_mgr {
 public:
  static constexpr const char* TAG = "ns_goods.goods_mgr";
  static constexpr int GOODS_INDEX_MAX = 20;
  static constexpr int PICK_KEY_INDEX_MAX = 6;
  using number = lib_infinity_number::infinity_number;
  using reward_type = ns_reward::reward_enum::type;

  static goods_mgr& instance();

  // The pick-key store (the player's own by default; tests may put another in).
  goods_store* pick_key_store() const { return pick_key_store_; }
  void set_pick_key_store(goods_store* in_store) { pick_key_store_ = in_store; }

  // The text of the common shortage popup.
  std::string str_shortage(reward_type in_type, int in_index, std::int64_t in_value) const;

  static bool is_infinity_goods(goods_enum::goods_type in_type) {
    const int t = static_cast<int>(in_type);
    return t == 0 || (t >= 3 && t <= 6);
  }
  static bool is_save_enable_goods(goods_enum::goods_type in_type) { return in_type != goods_enum::goods_type::CASH; }

  bool reset_goods();
  bool set_goods(reward_type in_type, int in_index, std::int64_t in_value, const std::string& in_reason);
  bool set_goods(reward_type in_type, int in_index, const number* in_value, const std::string& in_reason);
  bool add_goods(reward_type in_type, int in_index, std::int64_t in_value, bool in_need_after_process,
                 const std::string& in_reason);
  bool add_goods(reward_type in_type, int in_index, const number* in_value, bool in_need_after_process,
                 const std::string& in_reason);
  bool sub_goods(const ns_reward::reward_data* in_cost, bool in_need_after_process, bool in_use_shortage_popup,
                 const std::string& in_reason);
  bool has_goods(const ns_reward::reward_data* in_cost, bool in_use_shortage_popup);
  // The player lacks an amount of goods (the 64-bit amount, or the big one): whoever sells goods
  // (the shop) offers them in its own popup. Listeners subscribe in their add_event.
  using delegate_goods_shortage = void(goods_enum::goods_type, std::int64_t, const number*);
  ns_custom::event<delegate_goods_shortage> event_goods_shortage;
  // Goods: event_goods_shortage, false when nobody listens; any other type (NONE excepted) the
  // common popup with str_shortage, the popup manager's answer.
  bool show_shortage_popup(reward_type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity);
  // 64-bit owned amount; -1 when not applicable (big-number goods read 0: they have no counter).
  std::int64_t get_value(reward_type in_type, int in_index) const;
  // The wallet's live big value (not a copy); null otherwise.
  number* get_value_infinity(reward_type in_type, int in_index) const;

  // Pictures (atlas COMMON); null for goods without one or outside 0..20.
  engine::sprites::sprite_ptr get_goods_pic(goods_enum::goods_type in_type) const;
  engine::sprites::sprite_ptr get_goods_reward_pic(goods_enum::goods_type in_type) const {
    return get_goods_pic(in_type);
  }
  engine::sprites::sprite_ptr get_goods_reward_ingame_pic(goods_enum::goods_type in_type) const {
    return get_goods_pic(in_type);
  }
  // Texts (empty without the text utility).
  std::string str_goods(goods_enum::goods_type in_type) const { return util_str_ ? util_str_->str_goods(in_type) : ""; }
  std::string str_goods(reward_type in_type, int in_index, std::int64_t in_need_value) const;
  std::string str_cost(goods_enum::goods_type in_type, std::int64_t in_value, const number* in_value_infinity,
                       bool in_is_add_str) const {
    return util_str_ ? util_str_->str_cost(in_type, in_value, in_value_infinity, in_is_add_str) : "";
  }
  std::string str_cost(reward_type in_type, int in_index, std::int64_t in_value, bool in_is_new_line) const {
    return util_str_ ? util_str_->str_cost(in_type, in_index, in_value, in_is_new_line) : "";
  }
  // A fresh text utility.
  void init() { util_str_ = std::make_unique<util_str>(); }
  // Opens the goods help popup GOODS_HELP with [goods type]; false for NONE.
  bool show_help(goods_enum::goods_type in_type) const;

 private:
  goods_mgr();
  goods_store* pick_key_store_ = nullptr;
  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_goods
