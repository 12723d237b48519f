#include "src/player/util_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/nrbf/binding.h"
#include "engine/platform/application.h"
#include "src/core/log_mgr.h"
#include "src/core/serializer.h"

namespace ns_save_data {

namespace fs = std::filesystem;

namespace {

// Moves a file we could not read out of the way without ever replacing an earlier one:
// "<file>.bad", then "<file>.bad.1" ... (the last slot is reused once all are taken).
bool keep_aside(const std::string& in_path) {
  std::error_code ec;
  std::string target = in_path + ".bad";
  for (int i = 1; i < 10 && fs::exists(target, ec); ++i) target = in_path + ".bad." + std::to_string(i);
  fs::rename(in_path, target, ec);
  return !ec;
}

}  // namespace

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
  std::error_code ec;
  if (!fs::is_regular_file(in_path, ec)) return {};
  const std::uintmax_t size = fs::file_size(in_path, ec);
  if (ec || size == 0 || size > MAX_FILE_BYTES) return {};
  std::ifstream in(in_path, std::ios::binary);
  if (!in) return {};
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return {};
  auto payload = serializer::Deserialize<std::vector<std::uint8_t>>(raw);
  return payload ? std::move(*payload) : std::vector<std::uint8_t>{};
}

void util_save::sync_folder(const std::string& in_path) {
  // The rename itself lives in the folder: flush it too, so a power cut cannot bring back the
  // old file. Best effort: some file systems refuse to sync a folder.
  const std::string folder = fs::path(in_path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool util_save::write_durable(const std::string& in_path, std::span<const std::uint8_t> in_bytes) {
  const int fd = ::open(in_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (done < in_bytes.size()) {
    const ssize_t n = ::write(fd, in_bytes.data() + done, in_bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

bool util_save::save(save_data_enum::type in_type, save_data_interface* in_item) {
  const std::string path = get_path(in_type);
  if (path.empty() || !in_item) return false;
  std::vector<std::uint8_t> bytes = in_item->save_to_data();
  if (bytes.empty()) {
    log_mgr::instance().log_error(TAG, "save error : " + save_data_enum::name(in_type));
    return false;
  }
  std::vector<std::uint8_t> file = wrap_payload(bytes);
  if (file.empty()) return false;
  const std::string tmp = temp_path(path);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (!write_durable(tmp, file)) {
    fs::remove(tmp, ec);
    return false;
  }
  if (before_rename_hook && !before_rename_hook(path)) return false;
  // Keep the current file as the backup when it reads; one that does not read (torn, or from a
  // newer version) is kept aside instead of being overwritten.
  if (fs::is_regular_file(path, ec)) {
    if (!read_payload(path).empty()) {
      const std::string bak_tmp = temp_path(backup_path(path));
      fs::copy_file(path, bak_tmp, fs::copy_options::overwrite_existing, ec);
      if (!ec) fs::rename(bak_tmp, backup_path(path), ec);
      if (ec) fs::remove(bak_tmp, ec);
    } else {
      keep_aside(path);
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  sync_folder(path);
  return true;
}

util_save::load_result util_save::load_detailed(save_data_enum::type in_type, save_data_interface* in_item) {
  const std::string path = get_path(in_type);
  if (path.empty() || !in_item) return load_result::REFUSED;
  std::error_code ec;
  const bool has_file = fs::exists(path, ec);
  const bool has_backup = fs::exists(backup_path(path), ec);
  if (!has_file && !has_backup) {
    // A first write cut off before its rename leaves only the temporary file; it was flushed
    // before the rename would have happened, so a copy that reads whole is the player's.
    std::vector<std::uint8_t> bytes = read_payload(temp_path(path));
    if (!bytes.empty() && in_item->load_from_data(bytes, false)) return load_result::LOADED;
    return load_result::ABSENT;
  }
  if (has_file) {
    std::vector<std::uint8_t> bytes = read_payload(path);
    if (!bytes.empty() && in_item->load_from_data(bytes, false)) return load_result::LOADED;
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
  std::error_code ec;
  bool moved = false;
  if (fs::exists(path, ec)) moved = keep_aside(path);
  if (fs::exists(backup_path(path), ec)) moved = keep_aside(backup_path(path)) || moved;
  return moved;
}

}  // namespace ns_save_data
