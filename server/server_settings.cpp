/*
 * Guards every server-wide value with one mutex, so request threads can read while another thread
 * changes a setting. Getters return copies and setters replace the whole value, so a caller holds
 * no reference into the object once the lock is released. Each call locks on its own: two getters
 * in a row may see values from before and after a change.
 */
#include "server/server_settings.h"

namespace tw_server {

std::string server_settings::published_version() const {
  std::lock_guard lock(mutex_);
  return published_version_;
}

void server_settings::set_published_version(std::string in_version) {
  std::lock_guard lock(mutex_);
  published_version_ = std::move(in_version);
}

int server_settings::terms_version() const {
  std::lock_guard lock(mutex_);
  return terms_version_;
}

void server_settings::set_terms_version(int in_version) {
  std::lock_guard lock(mutex_);
  terms_version_ = in_version;
}

std::vector<server_settings::maintenance_row> server_settings::maintenance() const {
  std::lock_guard lock(mutex_);
  return maintenance_;
}

// Replaces the list as a whole, so a reader gets either the old rows or the new ones, never a mix.
void server_settings::set_maintenance(std::vector<maintenance_row> in_rows) {
  std::lock_guard lock(mutex_);
  maintenance_ = std::move(in_rows);
}

std::string server_settings::public_url() const {
  std::lock_guard lock(mutex_);
  return public_url_;
}

void server_settings::set_public_url(std::string in_url) {
  std::lock_guard lock(mutex_);
  public_url_ = std::move(in_url);
}

std::int64_t server_settings::clock_offset() const {
  std::lock_guard lock(mutex_);
  return clock_offset_;
}

void server_settings::set_clock_offset(std::int64_t in_seconds) {
  std::lock_guard lock(mutex_);
  clock_offset_ = in_seconds;
}

std::int64_t server_settings::day_start_sec() const {
  std::lock_guard lock(mutex_);
  return day_start_sec_;
}

void server_settings::set_day_start_sec(std::int64_t in_seconds) {
  std::lock_guard lock(mutex_);
  day_start_sec_ = in_seconds;
}

}  // namespace tw_server
