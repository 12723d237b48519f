#include "src/player/util_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include "engine/nrbf/binding.h"
#include "engine/platform/application.h"
#include "src/core/log_mgr.h"
#include "src/core/serializer.h"

namespace ns_save_data {

namespace fs = std::filesystem;

namespace {

// The file bytes this process last read from or wrote to a path, and for which manager.
struct known_file {
  const save_data_interface* item = nullptr;
  std::vector<std::uint8_t> bytes;
};

std::map<std::string, known_file>& known_files() {
  static std::map<std::string, known_file> files;
  return files;
}

void remember(const std::string& in_path, const save_data_interface* in_item, std::vector<std::uint8_t> in_bytes) {
  known_files()[in_path] = known_file{in_item, std::move(in_bytes)};
}

bool is_known(const std::string& in_path, const save_data_interface* in_item, const std::vector<std::uint8_t>& in_raw) {
  auto it = known_files().find(in_path);
  return it != known_files().end() && it->second.item == in_item && it->second.bytes == in_raw;
}

void trace(std::string_view in_step, const std::string& in_path) {
  if (util_save::trace_hook) util_save::trace_hook(in_step, in_path);
}

void set_reason(std::string* out_reason, std::string in_text) {
  if (out_reason) *out_reason = std::move(in_text);
}

std::string file_name(const std::string& in_path) { return fs::path(in_path).filename().string(); }

// Anything at all, a dangling link included.
bool is_there(const std::string& in_path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(in_path, ec));
}

// The whole file when it is a regular file of a save file's size.
bool read_raw(const std::string& in_path, std::vector<std::uint8_t>& out_raw) {
  std::error_code ec;
  if (!fs::is_regular_file(in_path, ec)) return false;
  const std::uintmax_t size = fs::file_size(in_path, ec);
  if (ec || size == 0 || size > util_save::MAX_FILE_BYTES) return false;
  std::ifstream in(in_path, std::ios::binary);
  if (!in) return false;
  out_raw.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(out_raw.data()), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size);
}

std::vector<std::uint8_t> payload_of(std::span<const std::uint8_t> in_raw) {
  auto payload = serializer::Deserialize<std::vector<std::uint8_t>>(in_raw);
  return payload ? std::move(*payload) : std::vector<std::uint8_t>{};
}

// A temporary file is written in place: whatever else stands there (a folder, a link that would
// lead the bytes elsewhere) is set aside first.
bool clear_for_writing(const std::string& in_path, std::string* out_reason) {
  std::error_code ec;
  if (!is_there(in_path) || fs::is_regular_file(fs::symlink_status(in_path, ec))) return true;
  return util_save::keep_aside(in_path, out_reason);
}

// A rename replaces a file or a link; a folder is set aside first.
bool clear_for_rename(const std::string& in_path, std::string* out_reason) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(in_path, ec))) return true;
  return util_save::keep_aside(in_path, out_reason);
}

}  // namespace

void util_save::forget_files() { known_files().clear(); }

bool util_save::keep_aside(const std::string& in_path, std::string* out_reason) {
  if (!is_there(in_path)) {
    set_reason(out_reason, "nothing to set aside at " + file_name(in_path));
    return false;
  }
  for (int n = 0; n < MAX_SET_ASIDE; ++n) {
    const std::string target = in_path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (is_there(target)) continue;
    int err = 0;
    if (::renameat2(AT_FDCWD, in_path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) err = errno;
    if (err == EEXIST) continue;
    if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
      // A file system without the no-replace rename: the name was free a moment ago and nothing
      // but this thread writes here.
      std::error_code ec;
      fs::rename(in_path, target, ec);
      err = ec ? ec.value() : 0;
    }
    if (err != 0) {
      set_reason(out_reason, "cannot set aside " + file_name(in_path) + ": " + std::strerror(err));
      return false;
    }
    log_mgr::instance().log_error(TAG, "set aside : " + in_path + " as " + file_name(target));
    sync_folder(in_path);
    return true;
  }
  set_reason(out_reason, "cannot set aside " + file_name(in_path) + ": " + std::to_string(MAX_SET_ASIDE) +
                             " files are set aside already");
  return false;
}

std::string util_save::get_path(save_data_enum::type in_type) {
  if (in_type == save_data_enum::type::NONE) return {};
  std::string name = save_data_enum::name(in_type);
  if (name.empty()) return {};
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string folder;
  try {
    folder = engine::application::persistent_data_path().string();
  } catch (const std::exception&) {
    return {};
  }
  return folder + "/save_data_" + name + ".dat";
}

std::vector<std::uint8_t> util_save::wrap_payload(std::span<const std::uint8_t> in_bytes) {
  std::vector<std::uint8_t> copy(in_bytes.begin(), in_bytes.end());
  return serializer::ObjectToByteArraySerialize(copy);
}

std::vector<std::uint8_t> util_save::read_payload(const std::string& in_path) {
  std::vector<std::uint8_t> raw;
  return read_raw(in_path, raw) ? payload_of(raw) : std::vector<std::uint8_t>{};
}

void util_save::sync_folder(const std::string& in_path) {
  // The rename itself lives in the folder: flush it too, so a power cut cannot bring back the
  // old file. Best effort: some file systems refuse to sync a folder.
  std::string folder = fs::path(in_path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fsync(fd) == 0) trace("flush", folder);
  ::close(fd);
}

bool util_save::write_durable(const std::string& in_path, std::span<const std::uint8_t> in_bytes,
                              std::string* out_reason) {
  // Never through a link: the bytes belong here.
  const int fd = ::open(in_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    set_reason(out_reason, "cannot write " + file_name(in_path) + ": " + std::strerror(errno));
    return false;
  }
  std::size_t done = 0;
  int err = 0;
  while (done < in_bytes.size()) {
    const ssize_t n = ::write(fd, in_bytes.data() + done, in_bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    set_reason(out_reason, "cannot write " + file_name(in_path) + ": " + std::strerror(err));
    return false;
  }
  trace("flush", in_path);
  return true;
}

bool util_save::keep_previous(const std::string& in_path, const save_data_interface* in_item, std::string* out_reason) {
  if (!is_there(in_path)) return true;
  std::vector<std::uint8_t> raw;
  if (read_raw(in_path, raw)) {
    // A file this process wrote or read for the manager is its record; any other is asked about
    // once, here, before it can become the backup.
    bool accepted = is_known(in_path, in_item, raw);
    if (!accepted) {
      const std::vector<std::uint8_t> payload = payload_of(raw);
      accepted = !payload.empty() && in_item->check_data(payload);
    }
    if (accepted) {
      const std::string bak = backup_path(in_path);
      const std::string bak_tmp = temp_path(bak);
      std::string why;
      std::error_code ec;
      if (clear_for_writing(bak_tmp, &why) && clear_for_rename(bak, &why) && write_durable(bak_tmp, raw, &why)) {
        trace("rename", bak_tmp);
        fs::rename(bak_tmp, bak, ec);
        if (!ec) return true;
        why = "cannot rename " + file_name(bak_tmp) + ": " + ec.message();
      }
      fs::remove(bak_tmp, ec);
      // The new file is whole: the save goes on without a fresh backup.
      log_mgr::instance().log_error(TAG, "backup not written : " + why);
      return true;
    }
  }
  // Torn, another kind's or another version's record, or no file at all (a folder): kept aside.
  return keep_aside(in_path, out_reason);
}

bool util_save::save(save_data_enum::type in_type, save_data_interface* in_item, std::string* out_reason) {
  const std::string path = get_path(in_type);
  if (path.empty()) {
    set_reason(out_reason, "no save file path");
    return false;
  }
  if (!in_item) {
    set_reason(out_reason, "no manager");
    return false;
  }
  std::vector<std::uint8_t> bytes = in_item->save_to_data();
  if (bytes.empty()) {
    log_mgr::instance().log_error(TAG, "save error : " + save_data_enum::name(in_type));
    set_reason(out_reason, "the manager built no record");
    return false;
  }
  std::vector<std::uint8_t> file = wrap_payload(bytes);
  if (file.empty()) {
    set_reason(out_reason, "the record could not be written as a byte array");
    return false;
  }
  const std::string tmp = temp_path(path);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec) {
    set_reason(out_reason, "cannot make the folder " + fs::path(path).parent_path().string() + ": " + ec.message());
    return false;
  }
  if (!clear_for_writing(tmp, out_reason)) return false;
  if (!write_durable(tmp, file, out_reason)) {
    fs::remove(tmp, ec);
    return false;
  }
  if (before_rename_hook && !before_rename_hook(path)) {
    set_reason(out_reason, "stopped before the rename");
    return false;
  }
  if (!keep_previous(path, in_item, out_reason)) {
    fs::remove(tmp, ec);
    return false;
  }
  trace("rename", tmp);
  fs::rename(tmp, path, ec);
  if (ec) {
    set_reason(out_reason, "cannot rename " + file_name(tmp) + " to " + file_name(path) + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  sync_folder(path);
  remember(path, in_item, std::move(file));
  return true;
}

util_save::load_result util_save::load_detailed(save_data_enum::type in_type, save_data_interface* in_item) {
  const std::string path = get_path(in_type);
  if (path.empty() || !in_item) return load_result::REFUSED;
  const bool has_file = is_there(path);
  const bool has_backup = is_there(backup_path(path));
  if (!has_file && !has_backup) {
    // A first write cut off before its rename leaves only the temporary file; it was flushed
    // before the rename would have happened, so a copy that reads whole is the player's.
    std::vector<std::uint8_t> bytes = read_payload(temp_path(path));
    if (!bytes.empty() && in_item->load_from_data(bytes, false)) return load_result::LOADED;
    return load_result::ABSENT;
  }
  if (has_file) {
    std::vector<std::uint8_t> raw;
    if (read_raw(path, raw)) {
      std::vector<std::uint8_t> bytes = payload_of(raw);
      if (!bytes.empty() && in_item->load_from_data(bytes, false)) {
        remember(path, in_item, std::move(raw));
        return load_result::LOADED;
      }
    }
  }
  if (has_backup) {
    std::vector<std::uint8_t> bytes = read_payload(backup_path(path));
    if (!bytes.empty() && in_item->load_from_data(bytes, false)) {
      // The main file is torn or foreign: keep it for inspection, the backup's state is live now.
      if (has_file) keep_aside(path);
      log_mgr::instance().log_error(TAG, "load from backup : " + save_data_enum::name(in_type));
      return load_result::LOADED;
    }
  }
  return load_result::UNREADABLE;
}

bool util_save::set_aside(save_data_enum::type in_type) {
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  bool moved = false;
  if (is_there(path)) moved = keep_aside(path);
  if (is_there(backup_path(path))) moved = keep_aside(backup_path(path)) || moved;
  return moved;
}

}  // namespace ns_save_data
