// ns_save_data::save_data_interface: the contract of every manager with a saved record (one save
// kind each). The save-data manager calls it to reset, write and read the kind; the manager
// itself calls save when its record changed.
#pragma once

#include <cstdint>
#include <vector>

namespace ns_save_data {

class save_data_interface {
 public:
  virtual ~save_data_interface() = default;

  // Back to the new-player state (and written).
  virtual bool reset() = 0;
  // The kind's record as serialised bytes.
  virtual std::vector<std::uint8_t> save_to_data() = 0;
  // Replaces the state with a record; false (state unchanged) for bytes that are not one.
  virtual bool load_from_data(const std::vector<std::uint8_t>& in_bytes, bool in_is_from_server) = 0;
  // Writes the record at once (direct) or after a short unique delay.
  virtual bool save(bool in_is_direct) = 0;

 protected:
  save_data_interface() = default;
  save_data_interface(const save_data_interface&) = default;
  save_data_interface& operator=(const save_data_interface&) = default;
};

}  // namespace ns_save_data
