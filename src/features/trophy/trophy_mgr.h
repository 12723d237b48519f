// ns_trophy::trophy_mgr: the trophy facade, so far the table lookup and the trophy picture. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy {

class trophy_mgr {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";

  static trophy_mgr& instance();

  // Null for a negative index or a trophy without a row.
  std::shared_ptr<trophy_data> get_data(int in_trophy_index) const;
  // The sprite named by the trophy index in atlas TROPHY_PIC; null for a null row.
  engine::sprites::sprite_ptr get_pic(const trophy_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(int in_trophy_index) const { return get_pic(get_data(in_trophy_index).get()); }
  // The row's localised name; "" without a row.
  std::string str_name(int in_trophy_index) const {
    const std::shared_ptr<trophy_data> row = get_data(in_trophy_index);
    return row ? row->name : std::string();
  }

 private:
  trophy_mgr() = default;
};

}  // namespace ns_trophy
