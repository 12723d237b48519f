// ns_goods::goods_normal: a goods bar counter of a 64-bit goods: the comma-grouped count, which
// counts up over a second when it changes by more than 9 (below a million), and shows the new
// count at once on its first refresh and whenever it is enabled again.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "src/framework/tween/tween_value.h"
#include "src/model/player/ui/goods/goods_abstract.h"

namespace ns_goods {

class goods_normal : public goods_abstract {
 public:
  static constexpr const char* TAG = "ns_goods.goods_normal";
  static constexpr float TWEEN_TIME = 1.0f;

  // The count shown at once: no tween, no count-up.
  bool set_value_direct();
  bool stop_tween();
  bool refresh() override;

  std::int64_t prev_value() const { return prev_value_; }
  bool is_first() const { return is_first_; }
  // Template reference.
  void set_tween(ns_tween::tween_value* in_tween) { tween_ = in_tween; }
  ns_tween::tween_value* tween() const { return tween_.get(); }

 protected:
  void init() override;
  void on_enabled() override { set_value_direct(); }

 private:
  std::int64_t count() const;

  engine::ref<ns_tween::tween_value> tween_;
  std::int64_t prev_value_ = 0;
  bool is_first_ = true;
};

}  // namespace ns_goods
