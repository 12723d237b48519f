#include "src/services/save/util_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstring>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/nrbf/binding.h"
#include "engine/platform/application.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<std::vector<std::uint8_t>>;

namespace ns_save_data {

namespace fs = std::filesystem;

namespace {

// A file as the file system names it: the same inode with the same contents as when it was
// last looked at (a replacement changes the inode, a rewrite in place its size or its time of
// last write). Renames and links leave it as it is.
struct file_id {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
};

file_id id_of(const struct stat& in_st) { return file_id{in_st.st_dev, in_st.st_ino, in_st.st_size, in_st.st_mtim}; }

bool same_file(const file_id& a, const struct stat& b) {
  return a.dev == b.st_dev && a.ino == b.st_ino && a.size == b.st_size && a.mtime.tv_sec == b.st_mtim.tv_sec &&
         a.mtime.tv_nsec == b.st_mtim.tv_nsec;
}

// The file this process last read from or wrote to a path, and for which manager.
struct known_file {
  const save_data_interface* item = nullptr;
  file_id id;
};

std::map<std::string, known_file>& known_files() {
  static std::map<std::string, known_file> files;
  return files;
}

// The folder refused a second link to a file: backups are copies from then on.
bool& links_refused() {
  static bool refused = false;
  return refused;
}

void remember(const std::string& in_path, const save_data_interface* in_item, const file_id& in_id) {
  known_files()[in_path] = known_file{in_item, in_id};
}

bool is_known(const std::string& in_path, const save_data_interface* in_item, const struct stat& in_st) {
  auto it = known_files().find(in_path);
  return it != known_files().end() && it->second.item == in_item && same_file(it->second.id, in_st);
}

void trace(std::string_view in_step, const std::string& in_path) {
  if (util_save::trace_hook) util_save::trace_hook(in_step, in_path);
}

void set_reason(std::string* out_reason, std::string in_text) {
  if (out_reason) *out_reason = std::move(in_text);
}

std::string file_name(const std::string& in_path) { return fs::path(in_path).filename().string(); }

std::string folder_of(const std::string& in_path) {
  const std::size_t slash = in_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : in_path.substr(0, slash);
}

// Anything at all, a dangling link included.
bool is_there(const std::string& in_path) {
  struct stat st {};
  return ::lstat(in_path.c_str(), &st) == 0;
}

// The whole file when it is a regular file of a save file's size (through a link, as a reader
// would), with what the file system says of it; otherwise why not, in out_why when given.
bool read_raw(const std::string& in_path, std::vector<std::uint8_t>& out_raw, struct stat* out_st = nullptr,
              std::string* out_why = nullptr) {
  // Non-blocking: a pipe standing at the path must not hang the game.
  const int fd = ::open(in_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    set_reason(out_why, std::string("cannot be opened: ") + std::strerror(errno));
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    set_reason(out_why, std::string("cannot be examined: ") + std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    set_reason(out_why, "not a regular file");
    ok = false;
  } else if (st.st_size <= 0) {
    set_reason(out_why, "empty");
    ok = false;
  } else if (static_cast<std::uintmax_t>(st.st_size) > util_save::MAX_FILE_BYTES) {
    set_reason(out_why, "larger than any save file");
    ok = false;
  }
  if (ok) {
    out_raw.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out_raw.size()) {
      const ssize_t n = ::read(fd, out_raw.data() + done, out_raw.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ok = done == out_raw.size();
    if (!ok) set_reason(out_why, "cut short while read");
  }
  ::close(fd);
  if (ok && out_st) *out_st = st;
  return ok;
}

std::vector<std::uint8_t> payload_of(std::span<const std::uint8_t> in_raw) {
  auto payload = serializer::Deserialize<std::vector<std::uint8_t>>(in_raw);
  return payload ? std::move(*payload) : std::vector<std::uint8_t>{};
}

// The kind a save file's name names ("save_data_user.dat.bak" -> "USER"); the file's name for
// any other file.
std::string kind_label(const std::string& in_path) {
  std::string name = file_name(in_path);
  constexpr std::string_view prefix = "save_data_";
  const std::size_t dat = name.find(".dat");
  if (name.rfind(prefix, 0) != 0 || dat == std::string::npos) return name;
  std::string kind = name.substr(prefix.size(), dat - prefix.size());
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return kind;
}

// Why a kind's file cannot be the kind's state, in_item's answer included; empty when it can,
// with its bytes in out_payload.
std::string why_unreadable(const std::string& in_path, save_data_interface* in_item,
                           std::vector<std::uint8_t>& out_payload, struct stat* out_st = nullptr) {
  std::vector<std::uint8_t> raw;
  std::string why;
  if (!read_raw(in_path, raw, out_st, &why)) return why;
  out_payload = payload_of(raw);
  if (out_payload.empty()) return "not a whole save file";
  if (!in_item->load_from_data(out_payload, false)) return "holds no record of this kind that this version reads";
  return {};
}

// A folder saves write into, open while they do: each name is reached from it (not by walking
// the whole path at every step) and the folder is flushed through it at the end.
struct save_folder {
  std::string path;
  int fd = -1;
  std::string at(const std::string& in_name) const { return path + "/" + in_name; }
};

// A flush the file system does not offer (some refuse to flush a folder); nothing more can be
// done to put the change on disk.
bool unsupported(int in_err) { return in_err == EINVAL || in_err == ENOTSUP || in_err == EOPNOTSUPP || in_err == ENOSYS; }

// Flushes a folder (after renames in it) so that a power cut cannot bring back the old names;
// 0, or the error.
int sync_folder(const save_folder& in_folder) {
  const int err = ::fsync(in_folder.fd) == 0 ? 0 : errno;
  if (unsupported(err)) return 0;
  if (err == 0) trace("flush", in_folder.path);
  return err;
}

int sync_folder(const std::string& in_folder) {
  const int fd = ::open(in_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = sync_folder(save_folder{in_folder, fd});
  ::close(fd);
  return err;
}

bool lstat_at(const save_folder& in_folder, const std::string& in_name, struct stat& out_st) {
  return ::fstatat(in_folder.fd, in_name.c_str(), &out_st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Frees a name a save is about to create: a regular file there is a temporary file left by a
// write that was cut off (never the only copy of anything: the file or its backup is there
// too, or the load made it the file) and goes; anything else (a folder, a link that would lead
// the bytes elsewhere) is set aside.
bool clear_name(const save_folder& in_folder, const std::string& in_name, std::string* out_reason) {
  struct stat st {};
  if (!lstat_at(in_folder, in_name, st)) return true;
  if (!S_ISREG(st.st_mode)) return util_save::keep_aside(in_folder.at(in_name), "not a regular file", out_reason);
  if (::unlinkat(in_folder.fd, in_name.c_str(), 0) == 0 || errno == ENOENT) return true;
  set_reason(out_reason, "cannot remove " + in_name + ": " + std::strerror(errno));
  return false;
}

// A rename replaces a file or a link; a folder is set aside first.
bool clear_for_rename(const save_folder& in_folder, const std::string& in_name, std::string* out_reason) {
  struct stat st {};
  if (!lstat_at(in_folder, in_name, st) || !S_ISDIR(st.st_mode)) return true;
  return util_save::keep_aside(in_folder.at(in_name), "a folder stands at its name", out_reason);
}

// A new file of that name, never through whatever stood there; -1 with the reason on failure.
int open_fresh(const save_folder& in_folder, const std::string& in_name, std::string* out_reason) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = ::openat(in_folder.fd, in_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      set_reason(out_reason, "cannot write " + in_name + ": " + std::strerror(errno));
      return -1;
    }
    if (!clear_name(in_folder, in_name, out_reason)) return -1;
  }
  set_reason(out_reason, "cannot write " + in_name + ": the name stays taken");
  return -1;
}

// 0, or the error of the first failing write.
int write_all(int in_fd, std::span<const std::uint8_t> in_bytes) {
  std::size_t done = 0;
  while (done < in_bytes.size()) {
    const ssize_t n = ::write(in_fd, in_bytes.data() + done, in_bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A new file holding the bytes, on disk.
bool write_flushed(const save_folder& in_folder, const std::string& in_name, std::span<const std::uint8_t> in_bytes,
                   std::string* out_reason) {
  const int fd = open_fresh(in_folder, in_name, out_reason);
  if (fd < 0) return false;
  int err = write_all(fd, in_bytes);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlinkat(in_folder.fd, in_name.c_str(), 0);
    set_reason(out_reason, "cannot write " + in_name + ": " + std::strerror(err));
    return false;
  }
  trace("flush", in_folder.at(in_name));
  return true;
}

// Keeps the file of that name, a record of the kind, as the backup: a second link to it when it
// is a regular file and the folder takes links (the old backup goes first: until the new link
// exists the file itself is the last good record), else a flushed copy of its bytes (in_raw,
// read when empty). A backup that cannot be made is logged: the new file is whole and the save
// goes on.
void keep_backup(const save_folder& in_folder, const std::string& in_name, bool in_regular, bool in_backup_free,
                 std::vector<std::uint8_t>& in_raw) {
  const std::string bak = util_save::backup_path(in_name);
  std::string why;
  if (in_regular && !links_refused()) {
    if (in_backup_free) {
      // The old backup became this save's temporary file.
    } else if (::unlinkat(in_folder.fd, bak.c_str(), 0) == 0) {
      trace("unlink", in_folder.at(bak));
    } else if (errno != ENOENT) {
      // A folder (or anything else that does not go) where the backup goes is set aside.
      if (!util_save::keep_aside(in_folder.at(bak), "it cannot be removed to make way for the new backup", &why)) {
        log_mgr::instance().log_error(util_save::TAG, "backup not written : " + why);
        return;
      }
    }
    if (::linkat(in_folder.fd, in_name.c_str(), in_folder.fd, bak.c_str(), 0) == 0) {
      trace("link", in_folder.at(bak));
      return;
    }
    const int err = errno;
    if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP && err != EXDEV && err != EMLINK) {
      log_mgr::instance().log_error(util_save::TAG,
                                    "backup not written : cannot link " + bak + ": " + std::strerror(err));
      return;
    }
    // No hard links here (or too many to this file): a copy does the same.
    if (err != EMLINK) links_refused() = true;
  }
  const std::string bak_tmp = util_save::temp_path(bak);
  if (in_raw.empty() && !read_raw(in_folder.at(in_name), in_raw)) {
    log_mgr::instance().log_error(util_save::TAG, "backup not written : cannot read " + in_name);
    return;
  }
  if (clear_for_rename(in_folder, bak, &why) && write_flushed(in_folder, bak_tmp, in_raw, &why)) {
    if (::renameat(in_folder.fd, bak_tmp.c_str(), in_folder.fd, bak.c_str()) == 0) {
      trace("rename", in_folder.at(bak_tmp));
      return;
    }
    why = "cannot rename " + bak_tmp + ": " + std::strerror(errno);
    ::unlinkat(in_folder.fd, bak_tmp.c_str(), 0);
  }
  log_mgr::instance().log_error(util_save::TAG, "backup not written : " + why);
}

// Before the rename over the file of that name: the current file becomes the backup when its
// kind's manager reads it (known without reading when this process last read or wrote it;
// asked once otherwise); anything else there is set aside. in_backup_free: no backup is there
// (it became the temporary file); in_known: the file was found to be the manager's own record
// when the temporary file was made.
bool keep_previous(const save_folder& in_folder, const std::string& in_name, const save_data_interface* in_item,
                   bool in_backup_free, bool in_known, std::string* out_reason) {
  std::vector<std::uint8_t> raw;
  if (in_known) {
    keep_backup(in_folder, in_name, true, in_backup_free, raw);
    return true;
  }
  struct stat st {};
  if (!lstat_at(in_folder, in_name, st)) return true;  // nothing there
  const std::string path = in_folder.at(in_name);
  const bool regular = S_ISREG(st.st_mode);
  bool accepted = regular && is_known(path, in_item, st);
  std::string why = S_ISDIR(st.st_mode) ? "a folder stands at its name" : "";
  if (!accepted && !S_ISDIR(st.st_mode) && read_raw(path, raw, nullptr, &why)) {
    const std::vector<std::uint8_t> payload = payload_of(raw);
    accepted = !payload.empty() && in_item->check_data(payload);
    if (!accepted) why = payload.empty() ? "not a whole save file" : "holds another kind's or another version's record";
  }
  // Torn, another kind's or another version's record, or no file at all (a folder): kept aside.
  if (!accepted) return util_save::keep_aside(path, why, out_reason);
  keep_backup(in_folder, in_name, regular, in_backup_free, raw);
  return true;
}

// The temporary file of a save made of the old backup's file, open for writing over its bytes:
// the backup is about to be replaced by a link to the current file anyway, and writing into a
// file that exists costs the file system far less than making one and dropping another. Only
// when the current file is this manager's own record (so the backup is not needed while the
// save runs; out_known) and the backup is a plain file with no other name (out_taken once it is
// renamed); -1 otherwise.
int reuse_backup(const save_folder& in_folder, const std::string& in_name, const std::string& in_tmp,
                 const save_data_interface* in_item, std::size_t in_size, bool& out_known, bool& out_taken) {
  out_known = false;
  out_taken = false;
  if (links_refused()) return -1;
  struct stat file {}, bak {};
  const std::string bak_name = util_save::backup_path(in_name);
  if (!lstat_at(in_folder, in_name, file) || !S_ISREG(file.st_mode) || !is_known(in_folder.at(in_name), in_item, file)) {
    return -1;
  }
  out_known = true;
  if (!lstat_at(in_folder, bak_name, bak) || !S_ISREG(bak.st_mode) || bak.st_nlink != 1) return -1;
  if (::renameat(in_folder.fd, bak_name.c_str(), in_folder.fd, in_tmp.c_str()) != 0) return -1;
  out_taken = true;
  trace("rename", in_folder.at(bak_name));
  const int fd = ::openat(in_folder.fd, in_tmp.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;  // made afresh instead
  if (static_cast<std::uintmax_t>(bak.st_size) > in_size && ::ftruncate(fd, static_cast<off_t>(in_size)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A temporary file written and still open.
struct pending_file {
  util_save::kind_write* out = nullptr;
  const save_folder* folder = nullptr;
  std::string name;  // the file's, in its folder
  std::string tmp;   // the temporary file's
  int fd = -1;
  file_id id;
  bool known = false;        // the current file is the manager's own record
  bool backup_free = false;  // the old backup is the temporary file
  bool failed = false;
  bool renamed = false;
};

void fail(pending_file& io_file, std::string in_reason) {
  io_file.failed = true;
  io_file.out->reason = std::move(in_reason);
}

// Puts every open temporary file on disk and closes it: one flush of the file system per folder
// where the platform has one and there is more than one file, else one flush per file.
void flush_together(std::vector<pending_file>& io_files) {
  std::vector<const save_folder*> synced;
  auto is_synced = [&](const save_folder* f) { return std::find(synced.begin(), synced.end(), f) != synced.end(); };
#if defined(__linux__)
  if (io_files.size() > 1) {
    for (pending_file& f : io_files) {
      if (is_synced(f.folder)) continue;
      if (::syncfs(f.fd) == 0) {
        synced.push_back(f.folder);
        trace("sync", f.folder->path);
        continue;
      }
      const int err = errno;
      if (unsupported(err)) break;  // flushed one by one below
      synced.push_back(f.folder);
      for (pending_file& g : io_files) {
        if (g.folder == f.folder) fail(g, "cannot flush " + g.tmp + ": " + std::strerror(err));
      }
    }
  }
#endif
  for (pending_file& f : io_files) {
    int err = 0;
    const bool one_by_one = !is_synced(f.folder);
    if (!f.failed && one_by_one && ::fsync(f.fd) != 0) err = errno;
    if (::close(f.fd) != 0 && err == 0) err = errno;
    f.fd = -1;
    if (f.failed) continue;
    if (err != 0) {
      fail(f, "cannot write " + f.tmp + ": " + std::strerror(err));
    } else if (one_by_one) {
      trace("flush", f.folder->at(f.tmp));
    }
  }
  for (pending_file& f : io_files) {
    if (f.failed) ::unlinkat(f.folder->fd, f.tmp.c_str(), 0);
  }
}

}  // namespace

void util_save::forget_files() {
  known_files().clear();
  links_refused() = false;
}

void util_save::refuse_links() { links_refused() = true; }

bool util_save::keep_aside(const std::string& in_path, const std::string& in_why, std::string* out_reason) {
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
      err = ::rename(in_path.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    if (err != 0) {
      set_reason(out_reason, "cannot set aside " + file_name(in_path) + ": " + std::strerror(err));
      return false;
    }
    known_files().erase(in_path);
    log_mgr::instance().log_notice("save " + kind_label(in_path) + ": " + file_name(in_path) + " set aside as " +
                                   file_name(target) + " (" + in_why + ")");
    sync_folder(folder_of(in_path));  // best effort: the file is kept under either name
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

bool util_save::save(save_data_enum::type in_type, save_data_interface* in_item, std::string* out_reason) {
  kind_write one{in_type, in_item};
  save_kinds(std::span<kind_write>(&one, 1));
  if (!one.saved) set_reason(out_reason, one.reason);
  return one.saved;
}

int util_save::save_kinds(std::span<kind_write> io_kinds) {
  // Every temporary file first.
  std::vector<std::unique_ptr<save_folder>> folders;
  std::vector<pending_file> files;
  files.reserve(io_kinds.size());
  for (kind_write& w : io_kinds) {
    w.saved = false;
    w.reason.clear();
    const std::string path = get_path(w.kind);
    if (path.empty()) {
      w.reason = "no save file path";
      continue;
    }
    if (!w.item) {
      w.reason = "no manager";
      continue;
    }
    const std::vector<std::uint8_t> bytes = w.item->save_to_data();
    if (bytes.empty()) {
      log_mgr::instance().log_error(TAG, "save error : " + save_data_enum::name(w.kind));
      w.reason = "the manager built no record";
      continue;
    }
    const std::vector<std::uint8_t> file = serializer::ObjectToByteArraySerialize(bytes);  // wrap_payload, no copy
    if (file.empty()) {
      w.reason = "the record could not be written as a byte array";
      continue;
    }
    const std::string folder_path = folder_of(path);
    auto folder = std::find_if(folders.begin(), folders.end(), [&](const auto& f) { return f->path == folder_path; });
    if (folder == folders.end()) {
      std::error_code ec;
      fs::create_directories(folder_path, ec);
      const int dfd = ec ? -1 : ::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dfd < 0) {
        w.reason = "cannot open the folder " + folder_path + ": " + (ec ? ec.message() : std::strerror(errno));
        continue;
      }
      folders.push_back(std::make_unique<save_folder>(save_folder{folder_path, dfd}));
      folder = folders.end() - 1;
    }
    pending_file f{&w, folder->get(), path.substr(folder_path.size() + 1), {}, -1, {}};
    f.tmp = temp_path(f.name);
    f.fd = reuse_backup(*f.folder, f.name, f.tmp, w.item, file.size(), f.known, f.backup_free);
    if (f.fd < 0) f.fd = open_fresh(*f.folder, f.tmp, &w.reason);
    if (f.fd < 0) continue;
    int err = write_all(f.fd, file);
    struct stat st {};
    if (err == 0 && ::fstat(f.fd, &st) != 0) err = errno;
    if (err != 0) {
      ::close(f.fd);
      ::unlinkat(f.folder->fd, f.tmp.c_str(), 0);
      w.reason = "cannot write " + f.tmp + ": " + std::strerror(err);
      continue;
    }
    f.id = id_of(st);
    trace("write", f.folder->at(f.tmp));
    files.push_back(std::move(f));
  }
  // On disk together.
  flush_together(files);
  // Then each renamed over its file, the previous record kept as the backup.
  std::vector<const save_folder*> renamed_in;
  for (pending_file& f : files) {
    if (f.failed) continue;
    const std::string path = f.folder->at(f.name);
    if (before_rename_hook && !before_rename_hook(path)) {
      fail(f, "stopped before the rename");
      continue;
    }
    if (!keep_previous(*f.folder, f.name, f.out->item, f.backup_free, f.known, &f.out->reason)) {
      f.failed = true;
      ::unlinkat(f.folder->fd, f.tmp.c_str(), 0);
      continue;
    }
    if (::renameat(f.folder->fd, f.tmp.c_str(), f.folder->fd, f.name.c_str()) != 0) {
      fail(f, "cannot rename " + f.tmp + " to " + f.name + ": " + std::strerror(errno));
      ::unlinkat(f.folder->fd, f.tmp.c_str(), 0);
      continue;
    }
    trace("rename", f.folder->at(f.tmp));
    remember(path, f.out->item, f.id);
    f.renamed = true;
    if (std::find(renamed_in.begin(), renamed_in.end(), f.folder) == renamed_in.end()) renamed_in.push_back(f.folder);
  }
  // And each folder once: only then are the new names on disk.
  int written = 0;
  for (const save_folder* folder : renamed_in) {
    const int err = sync_folder(*folder);
    for (pending_file& f : files) {
      if (!f.renamed || f.folder != folder) continue;
      if (err != 0) {
        fail(f, "cannot flush the folder " + folder->path + ": " + std::strerror(err));
      } else {
        f.out->saved = true;
        ++written;
      }
    }
  }
  for (const auto& folder : folders) ::close(folder->fd);
  return written;
}

util_save::load_result util_save::load_detailed(save_data_enum::type in_type, save_data_interface* in_item,
                                                std::string* out_file_why, std::string* out_backup_why) {
  const std::string path = get_path(in_type);
  if (path.empty() || !in_item) return load_result::REFUSED;
  const bool has_file = is_there(path);
  const bool has_backup = is_there(backup_path(path));
  if (!has_file && !has_backup) {
    // A first write cut off before its rename leaves only the temporary file, complete once it
    // was written; a copy that reads whole is the player's, and becomes the file at once (the
    // next write starts by replacing the temporary file).
    const std::string tmp = temp_path(path);
    std::vector<std::uint8_t> bytes = read_payload(tmp);
    if (bytes.empty() || !in_item->load_from_data(bytes, false)) return load_result::ABSENT;
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0 && ::rename(tmp.c_str(), path.c_str()) == 0) {
      sync_folder(folder_of(path));
      remember(path, in_item, id_of(st));
    }
    return load_result::LOADED;
  }
  std::vector<std::uint8_t> bytes;
  std::string file_why = "missing";
  if (has_file) {
    struct stat st {};
    file_why = why_unreadable(path, in_item, bytes, &st);
    if (file_why.empty()) {
      remember(path, in_item, id_of(st));
      return load_result::LOADED;
    }
  }
  set_reason(out_file_why, file_why);
  if (has_backup) {
    const std::string backup_why = why_unreadable(backup_path(path), in_item, bytes);
    if (backup_why.empty()) {
      // The main file is torn or foreign (or gone): keep it for inspection, the backup's state
      // is live now.
      if (has_file) keep_aside(path, file_why);
      log_mgr::instance().log_notice("save " + save_data_enum::name(in_type) + ": started from its backup " +
                                     file_name(backup_path(path)) + " (" + file_name(path) + " " + file_why + ")");
      return load_result::LOADED;
    }
    set_reason(out_backup_why, backup_why);
  }
  return load_result::UNREADABLE;
}

bool util_save::set_aside(save_data_enum::type in_type, const std::string& in_file_why,
                          const std::string& in_backup_why) {
  const std::string path = get_path(in_type);
  if (path.empty()) return false;
  bool moved = false;
  if (is_there(path)) moved = keep_aside(path, in_file_why);
  if (is_there(backup_path(path))) moved = keep_aside(backup_path(path), in_backup_why) || moved;
  return moved;
}

}  // namespace ns_save_data
