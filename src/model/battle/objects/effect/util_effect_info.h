// ns_effect::util_effect_info: the effect table, 17 rows keyed by effect type, built in code
// (DUST1 has no row: it is always served as a particle). Owned by the effect manager.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/effect/effect_info.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"

namespace ns_effect {

class util_effect_info {
 public:
  static constexpr const char* TAG = "ns_effect.util_effect_info";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;
  using table = data_struct<effect_enum::type, std::shared_ptr<effect_info>>;

  util_effect_info() {
    items_ = std::make_unique<table>();
    init();
  }

  // Adds the 17 rows in their order.
  void init();
  // Adds or replaces a row; false for a NONE anchor or show position or an empty file name.
  bool init_item(effect_enum::type in_type, std::string in_filename, ANCHOR_PRESET in_anchor,
                 ANCHOR_PRESET in_show_pos);
  // The row, or null for NONE or an absent key.
  std::shared_ptr<effect_info> get_item(effect_enum::type in_type) const;
  const table* items() const { return items_.get(); }

 private:
  std::unique_ptr<table> items_;
};

}  // namespace ns_effect
