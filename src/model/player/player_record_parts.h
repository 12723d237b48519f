// The player model's parts of the brief record (ns_save_data::record_part), registered by the
// player folder: the wallet (USER), the play record (RECORD) and the pick keys (PICK_KEY).
#pragma once

#include "src/services/save/record_part.h"

namespace ns_user {

// USER: the wallet's gold (none when the text holds none) and star stones. Its progress test
// holds for a live wallet no richer than a new one (100 gold or less, no star stones) against a
// server copy with gold or star stones.
class user_record_part final : public ns_save_data::record_part {
 public:
  ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::USER; }
  bool read(bytes in_bytes, brief& out) const override;
  void read_live(brief& out) const override;
  bool is_behind(const brief& in_server) const override;
};

}  // namespace ns_user

namespace ns_record {

// RECORD: the three normal pick counts and the monster hunts. The recency test compares them
// itself, before any progress test: this kind has none.
class record_record_part final : public ns_save_data::record_part {
 public:
  ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::RECORD; }
  bool read(bytes in_bytes, brief& out) const override;
  void read_live(brief& out) const override;
  bool is_behind(const brief&) const override { return false; }
};

}  // namespace ns_record

namespace ns_pick_key {

// PICK_KEY: the keys held, all kinds summed (held at the 64-bit limits); behind while the live
// sum is below the server's.
class pick_key_record_part final : public ns_save_data::record_part {
 public:
  ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::PICK_KEY; }
  bool read(bytes in_bytes, brief& out) const override;
  void read_live(brief& out) const override;
  bool is_behind(const brief& in_server) const override;
};

}  // namespace ns_pick_key
