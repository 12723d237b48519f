// ns_stage::equipment_drop_source: what the stage's drops ask the equipment: the equipment of a
// type at a type order (the stage table names the weapons and accessories a chapter drops by
// their order within their type), and whether the player owns an equipment (the chapter's armor
// drops only while the player has none). The equipment's registration names the one source
// (registrar::equipment_drop_source) and the composition root installs it into stage_mgr.
#pragma once

#include "src/model/player/equipment_enum.h"

namespace ns_stage {

class equipment_drop_source {
 public:
  static constexpr const char* TAG = "ns_stage.equipment_drop_source";

  virtual ~equipment_drop_source() = default;

  // The index of the equipment of that type and type order; -1 when there is none.
  virtual int get_index(ns_equipment::equipment_enum::type in_type, int in_type_order) const = 0;
  // My team owns the equipment.
  virtual bool is_owned(int in_index) const = 0;

 protected:
  equipment_drop_source() = default;
};

}  // namespace ns_stage
