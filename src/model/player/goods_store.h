// ns_goods::goods_store: a counted store seen through integer indices, so that the goods facade
// and the reward granting reach a concrete store (the pick-key store of the gacha feature)
// without knowing its index enum. Every goods_info_mgr is one.
#pragma once

#include <cstdint>

#include "src/model/player/goods_enum.h"

namespace ns_goods {

class goods_store {
 public:
  virtual ~goods_store() = default;
  virtual bool add_item_int(int in_index, std::int64_t in_value, bool in_need_save, bool in_is_force) = 0;
  virtual bool sub_item_int(int in_index, std::int64_t in_value, bool in_need_save,
                            goods_enum::sub_type in_sub_type) = 0;
  virtual bool set_item_int(int in_index, std::int64_t in_value) = 0;
  virtual bool has_value_int(int in_index, std::int64_t in_value) const = 0;
  // 0 when the item is absent.
  virtual std::int64_t get_value_int(int in_index) const = 0;
  virtual std::int64_t get_total_value() const = 0;
  virtual bool reset_store() = 0;
};

}  // namespace ns_goods
