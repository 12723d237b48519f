// ns_save_data::util_save: one local file per save kind, "{folder}/save_data_{kind}.dat", holding
// a binary stream whose root is a byte array (the kind's own stream).
//
// Writes never touch the last good file until the new one is complete: the bytes go to
// "<file>.tmp" and are flushed to disk; the current file, when its kind's manager reads it, is
// copied to "<file>.bak" the same way (flushed, then renamed); only then is the temporary file
// renamed over the file. Reads fall back to the backup, so a torn or missing file never costs
// more than the last write. Nothing the player may still need is ever overwritten: a file the
// manager does not read, or anything else standing where a save writes (a folder, a link), is
// set aside under a new name first.
//
// Its only state is which file bytes this process last read or wrote for each kind, so that a
// file is checked with its manager once rather than at every save. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/player/save_data_enum.h"
#include "src/player/save_data_interface.h"

namespace ns_save_data {

class util_save {
 public:
  static constexpr const char* TAG = "ns_save_data.util_save";
  // A save file is small; anything far larger is not ours and is not read into memory.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 64ull * 1024 * 1024;
  // Set-aside names are never reused; past this many for one file, setting aside is refused.
  static constexpr int MAX_SET_ASIDE = 100000;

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

  // Writes the manager's current bytes as the kind's file; false (old file kept) on any failure,
  // with the reason in out_reason when it is given.
  static bool save(save_data_enum::type in_type, save_data_interface* in_item, std::string* out_reason = nullptr);
  static bool load(save_data_enum::type in_type, save_data_interface* in_item) {
    return load_detailed(in_type, in_item) == load_result::LOADED;
  }
  static load_result load_detailed(save_data_enum::type in_type, save_data_interface* in_item);
  // Moves an unreadable file (and its backup) aside so that writing anew never destroys the only
  // copy of the player's progress.
  static bool set_aside(save_data_enum::type in_type);
  // Moves whatever stands at in_path to the first free name of "<path>.bad", "<path>.bad.1", ...,
  // never over an earlier one; false, with the reason, when it stays where it is.
  static bool keep_aside(const std::string& in_path, std::string* out_reason = nullptr);

  // The bytes a file carries; empty when it is missing, too large or not a byte-array stream.
  static std::vector<std::uint8_t> read_payload(const std::string& in_path);
  // The file form of a kind's bytes.
  static std::vector<std::uint8_t> wrap_payload(std::span<const std::uint8_t> in_bytes);

  // Forgets which files this process read or wrote: the next save checks each existing file with
  // its manager again, as a new process does (test fixtures).
  static void forget_files();

  // Test seams. before_rename_hook runs after the temporary file is complete and before the
  // rename; answering false stops the write there, as a kill at that moment would. trace_hook
  // hears each completed flush to disk ("flush", the file or folder) and each rename about to
  // happen ("rename", the file being renamed).
  static inline std::function<bool(const std::string& in_path)> before_rename_hook;
  static inline std::function<void(std::string_view in_step, const std::string& in_path)> trace_hook;

 private:
  static bool write_durable(const std::string& in_path, std::span<const std::uint8_t> in_bytes,
                            std::string* out_reason);
  // Flushes the folder holding in_path (after a rename into it).
  static void sync_folder(const std::string& in_path);
  // Copies the current file to the backup when the kind's manager reads it; sets it aside otherwise.
  static bool keep_previous(const std::string& in_path, const save_data_interface* in_item, std::string* out_reason);
};

}  // namespace ns_save_data
