// ns_stage::stage_record_part: save kind STAGE's part of the brief record. From a save text: the
// position played, level 1's furthest chapter and stage, and the furthest chapter of the highest
// level unlocked; nothing at all without the entry of level 1. From the live store: its position,
// its highest level and that level's chapter, and level 1's furthest point when it is unlocked.
// Its progress test holds without a local level 1, else when the server's level 1 is further
// (chapter, then stage).
#pragma once

#include "src/services/save/record_part.h"

namespace ns_stage {

class stage_record_part final : public ns_save_data::record_part {
 public:
  ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::STAGE; }
  bool read(bytes in_bytes, brief& out) const override;
  void read_live(brief& out) const override;
  bool is_behind(const brief& in_server) const override;
};

}  // namespace ns_stage
