// ns_unit::soldier::soldier_mgr: the soldier facade: table lookups and pictures, and the events
// the soldier screens listen to (so far the overview's close request, which the back key
// raises). Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/battle/unit/soldier/soldier_data.h"
#include "src/core/event.h"

namespace ns_unit::soldier {

class soldier_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_mgr";

  static soldier_mgr& instance();

  ns_custom::event<void()> event_overview_close;

  // Null for NONE or a soldier without a row.
  std::shared_ptr<soldier_data> get_data(soldier_enum::index in_index) const;
  // The sprite named by the index in atlas SOLDIER_PIC; null for NONE.
  engine::sprites::sprite_ptr get_pic(soldier_enum::index in_index) const;
  // The row's localised name; "" without a row.
  std::string str_name(soldier_enum::index in_index) const {
    const std::shared_ptr<soldier_data> row = get_data(in_index);
    return row ? row->name() : std::string();
  }
  // Asks the soldier overview to close; false when nobody listens.
  bool dispatch_overview_close() const { return event_overview_close.raise(); }

 private:
  soldier_mgr() = default;
};

}  // namespace ns_unit::soldier
