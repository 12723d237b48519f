// ns_save_data::util_save: one local file per save kind, "{folder}/save_data_{kind}.dat", holding
// a binary stream whose root is a byte array (the kind's own stream).
//
// Writes never touch the last good file until the new one is on disk: the bytes go to
// "<file>.tmp" and are flushed; the current file, when its kind's manager reads it, is kept as
// "<file>.bak" by a second link to it made before the rename, so that the rename of the
// temporary file over the file leaves the previous record in place as the backup without
// copying a byte (a flushed copy on a file system without hard links); then the folder is
// flushed. When the current file is the manager's own, the old backup's file (about to go) is
// renamed to be the temporary file and written over, which costs the file system less than a
// new file and a dropped one. A save of several
// kinds writes every temporary file first, flushes them together (one flush of the file system
// where the platform has it), renames each and flushes the folder once. A kill at any step
// leaves each kind's last good record loadable: reads fall back to the backup, and a first write
// cut off before its rename leaves a complete temporary file that loads. Nothing the player may
// still need is ever overwritten: a file the manager does not read, or anything else standing
// where a save writes (a folder, a link), is set aside under a new name first.
//
// Its state: which file this process last read or wrote for each kind (by identity, never by
// re-reading it), so that a file is checked with its manager once rather than at every save; and
// whether the folder refused a second link (the backup is then a flushed copy). Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/core/serializer.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"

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

  // One kind of a save of several: in, the kind and its manager; out, whether its file is on
  // disk and otherwise why not.
  struct kind_write {
    kind_write() = default;
    kind_write(save_data_enum::type in_kind, save_data_interface* in_item) : kind(in_kind), item(in_item) {}
    save_data_enum::type kind = save_data_enum::type::NONE;
    save_data_interface* item = nullptr;
    bool saved = false;
    std::string reason;
  };

  // The file of a kind; empty for NONE or a kind without a name.
  static std::string get_path(save_data_enum::type in_type);
  static std::string backup_path(const std::string& in_path) { return in_path + ".bak"; }
  static std::string temp_path(const std::string& in_path) { return in_path + ".tmp"; }

  // Writes the manager's current bytes as the kind's file; false (old file kept) on any failure,
  // with the reason in out_reason when it is given. True means the file is on disk.
  static bool save(save_data_enum::type in_type, save_data_interface* in_item, std::string* out_reason = nullptr);
  // Writes every kind of the list (each entry answers for itself); the number written.
  static int save_kinds(std::span<kind_write> io_kinds);
  static bool load(save_data_enum::type in_type, save_data_interface* in_item) {
    return load_detailed(in_type, in_item) == load_result::LOADED;
  }
  // Reads the kind's file, else its backup (the unreadable file then set aside; a notice says the
  // kind started from its backup). UNREADABLE: neither reads, and why not in out_file_why and
  // out_backup_why when given.
  static load_result load_detailed(save_data_enum::type in_type, save_data_interface* in_item,
                                   std::string* out_file_why = nullptr, std::string* out_backup_why = nullptr);
  // Moves an unreadable file (and its backup) aside, each with why it could not be read, so that
  // writing anew never destroys the only copy of the player's progress.
  static bool set_aside(save_data_enum::type in_type, const std::string& in_file_why,
                        const std::string& in_backup_why);
  // Moves whatever stands at in_path to the first free name of "<path>.bad", "<path>.bad.1", ...,
  // never over an earlier one, with a notice naming the kind, the name it is kept under and
  // in_why; false, with the reason, when it stays where it is.
  static bool keep_aside(const std::string& in_path, const std::string& in_why, std::string* out_reason = nullptr);

  // The bytes a file carries; empty when it is missing, too large or not a byte-array stream.
  static std::vector<std::uint8_t> read_payload(const std::string& in_path);
  // The file form of a kind's bytes.
  static std::vector<std::uint8_t> wrap_payload(std::span<const std::uint8_t> in_bytes);

  // Forgets which files this process read or wrote and what the folder refused: the next save
  // checks each existing file with its manager again, as a new process does (test fixtures).
  static void forget_files();
  // Makes the backups flushed copies rather than links, as on a file system without hard links
  // (until forget_files).
  static void refuse_links();

  // Test seams. before_rename_hook runs after a temporary file is on disk and before its rename;
  // answering false stops that kind's write there, as a kill at that moment would. trace_hook
  // hears each step once it is done: "write" (a temporary file complete, the file), "flush" (a
  // file or the folder on disk), "sync" (the file system holding the folder on disk: every file
  // written before it), "unlink" (an old backup removed), "link" (the backup's new link) and
  // "rename" (the file renamed: a temporary file over its file, an old backup to the temporary
  // file, a copy over the backup).
  static inline std::function<bool(const std::string& in_path)> before_rename_hook;
  static inline std::function<void(std::string_view in_step, const std::string& in_path)> trace_hook;
};

}  // namespace ns_save_data

// The record's codecs are built once, in util_save.cpp.
extern template struct serializer::record<std::vector<std::uint8_t>>;
