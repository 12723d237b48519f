// ns_save_data::save_data_interface: the contract of every manager with persistent state. The
// save-data manager is the only caller of reset / save_to_data / load_from_data; a manager asks
// for its own file to be written through save().
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ns_save_data {

class save_data_interface {
 public:
  virtual ~save_data_interface() = default;

  // The state of a new account (usually followed by a save request).
  virtual bool reset() = 0;
  // The binary stream of the manager's saved record; empty when it cannot be built.
  virtual std::vector<std::uint8_t> save_to_data() = 0;
  // Replaces the live state with the record in the bytes; false (state unchanged) when the bytes
  // are absent or unreadable. in_is_from_server: the bytes come from the own account's blob.
  virtual bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) = 0;
  // Asks for the kind's local file: at once when direct, otherwise after the kind's delay.
  virtual bool save(bool in_is_direct) = 0;
  // Whether load_from_data would accept the bytes, without changing anything. Applying a server
  // copy checks every kind first so that a bad kind cannot leave a half-applied state, and a
  // local file this process has not read or written is asked about before it is kept as the
  // kind's backup (another kind's or a newer version's file is set aside instead).
  virtual bool check_data(std::span<const std::uint8_t> in_bytes) const = 0;
};

}  // namespace ns_save_data
