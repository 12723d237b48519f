// ns_save_data::util_save: one local file per save kind, "{folder}/save_data_{kind}.dat", holding
// a binary stream whose root is a byte array (the kind's own stream). No state of its own.
//
// Writes never touch the last good file until the new one is complete: the bytes go to
// "<file>.tmp", are flushed to disk, the current file is copied to "<file>.bak", and only then
// is the temporary renamed over the file. Reads fall back to the backup, so a torn or missing
// file never costs more than the last write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "src/player/save_data_enum.h"
#include "src/player/save_data_interface.h"

namespace ns_save_data {

class util_save {
 public:
  static constexpr const char* TAG = "ns_save_data.util_save";
  // A save file is small; anything far larger is not ours and is not read into memory.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 64ull * 1024 * 1024;

  enum class load_result {
    LOADED,      // the file (or its backup) loaded into the manager
    ABSENT,      // no file and no backup: a fresh kind
    UNREADABLE,  // a file exists but neither it nor the backup loads
    REFUSED,     // NONE, no manager or no path: nothing was tried
  };

  // The file of a kind; empty for NONE or a kind without a name.
  static std::string get_path(save_data_enum::type in_type);
  static std::string backup_path(const std::string& in_path) { return in_path + ".bak"; }
  static std::string temp_path(const std::string& in_path) { return in_path + ".tmp"; }

  // Writes the manager's current bytes as the kind's file; false (old file kept) on any failure.
  static bool save(save_data_enum::type in_type, save_data_interface* in_item);
  static bool load(save_data_enum::type in_type, save_data_interface* in_item) {
    return load_detailed(in_type, in_item) == load_result::LOADED;
  }
  static load_result load_detailed(save_data_enum::type in_type, save_data_interface* in_item);
  // Moves an unreadable file (and its backup) aside as "<file>.bad" (numbered when taken) so
  // that writing anew never destroys the only copy of the player's progress. Writing over a
  // file that does not read sets it aside the same way.
  static bool set_aside(save_data_enum::type in_type);

  // The bytes a file carries; empty when it is missing, too large or not a byte-array stream.
  static std::vector<std::uint8_t> read_payload(const std::string& in_path);
  // The file form of a kind's bytes.
  static std::vector<std::uint8_t> wrap_payload(std::span<const std::uint8_t> in_bytes);

  // Test seam: runs after the temporary file is complete and before the rename; answering false
  // stops the write there, as a kill at that moment would.
  static inline std::function<bool(const std::string& in_path)> before_rename_hook;

 private:
  static bool write_durable(const std::string& in_path, std::span<const std::uint8_t> in_bytes);
  // Flushes the folder holding in_path (after a rename into it).
  static void sync_folder(const std::string& in_path);
};

}  // namespace ns_save_data
