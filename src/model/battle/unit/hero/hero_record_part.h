// ns_unit::hero::hero_record_part: save kind HERO's part of the brief record: the level of hero
// DEVO, read from a save text as the roster's own loading makes it (from the experience curve
// while the hero table has its row, -1 without one; nothing without the entry). The recency test
// compares it itself, before any progress test: this kind has none.
#pragma once

#include "src/services/save/record_part.h"

namespace ns_unit::hero {

class hero_record_part final : public ns_save_data::record_part {
 public:
  ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::HERO; }
  bool read(bytes in_bytes, brief& out) const override;
  void read_live(brief& out) const override;
  bool is_behind(const brief&) const override { return false; }
};

}  // namespace ns_unit::hero
