/*
 * Stores one entry as a small text file: a fixed header line, then one tagged line each for the
 * uid and the base64 wallet bytes, and one for each applied or pending row. The write goes to a
 * temporary file that is flushed and then renamed over the real one, so a reader meets either the
 * former entry or the new one. Reading is strict: an unknown tag or a broken row rejects the whole
 * entry instead of returning part of it.
 */
#include "src/model/player/reward_sub_reserve_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/codec/base64.h"
#include "engine/platform/application.h"
#include "src/framework/core/log_mgr.h"

namespace ns_reward {

namespace {

constexpr const char* HEADER = "reward_sub_reserve 1";

// A single ::write may take fewer bytes than asked, so the loop resumes at done: if 60 of 100
// bytes go out first, the next call starts at byte 60 with 40 left. A return of 0 counts as
// failure too, which keeps the loop from spinning.
bool write_all(int in_fd, const std::string& in_text) {
  std::size_t done = 0;
  while (done < in_text.size()) {
    const ssize_t n = ::write(in_fd, in_text.data() + done, in_text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Renaming or unlinking changes the folder rather than the file's contents, so the folder needs
// its own fsync for that change to last through a power loss.
bool flush_folder(const std::filesystem::path& in_folder) {
  const int fd = ::open(in_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool read_row(std::istringstream& in, reward_sub_reserve_journal::row& out) {
  return static_cast<bool>(in >> out.reward_type >> out.goods_type >> out.amount);
}

}  // namespace

// A throw while building the path becomes an empty string, which read, write and remove each check
// for before touching the disk.
std::string reward_sub_reserve_journal::path() {
  try {
    return (engine::application::persistent_data_path() / FILE_NAME).string();
  } catch (const std::exception&) {
    return {};
  }
}

std::optional<reward_sub_reserve_journal::entry> reward_sub_reserve_journal::read() {
  const std::string file = path();
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  if (!std::getline(in, line) || line != HEADER) return std::nullopt;
  entry out;
  bool has_wallet = false;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string tag;
    fields >> tag;
    if (tag == "uid") {
      fields >> out.uid;
    } else if (tag == "wallet") {
      std::string text;
      fields >> text;
      std::optional<std::vector<std::uint8_t>> bytes = engine::codec::base64::decode(text);
      if (!bytes) return std::nullopt;
      out.wallet_before = std::move(*bytes);
      // A flag of its own, so that a wallet line decoding to zero bytes still counts as present,
      // unlike a file with no wallet line.
      has_wallet = true;
    } else if (tag == "applied" || tag == "pending") {
      row r;
      if (!read_row(fields, r)) return std::nullopt;
      (tag == "applied" ? out.applied : out.pending).push_back(r);
    } else if (!tag.empty()) {
      // Blank lines have an empty tag and are skipped; any other unrecognised tag ends the read
      // with no entry.
      return std::nullopt;
    }
  }
  if (out.uid.empty() || !has_wallet) return std::nullopt;
  return out;
}

bool reward_sub_reserve_journal::write(const entry& in_entry) {
  const std::string file = path();
  if (file.empty()) return false;
  std::ostringstream text;
  text << HEADER << "\nuid " << in_entry.uid << "\nwallet " << engine::codec::base64::encode(in_entry.wallet_before)
       << "\n";
  for (const row& r : in_entry.applied) text << "applied " << r.reward_type << ' ' << r.goods_type << ' ' << r.amount << "\n";
  for (const row& r : in_entry.pending) text << "pending " << r.reward_type << ' ' << r.goods_type << ' ' << r.amount << "\n";
  // The temporary name sits in the same folder, which keeps the rename within one file system,
  // where it replaces the target in one step.
  const std::string tmp = file + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    log_mgr::instance().log_error(TAG, "cannot write " + tmp);
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the real name
  // pointing at incomplete contents.
  const bool written = write_all(fd, text.str()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || std::rename(tmp.c_str(), file.c_str()) != 0) {
    ::unlink(tmp.c_str());
    log_mgr::instance().log_error(TAG, "cannot write " + file);
    return false;
  }
  flush_folder(std::filesystem::path(file).parent_path());
  return true;
}

void reward_sub_reserve_journal::remove() {
  const std::string file = path();
  if (file.empty()) return;
  if (::unlink(file.c_str()) == 0) flush_folder(std::filesystem::path(file).parent_path());
}

}  // namespace ns_reward
