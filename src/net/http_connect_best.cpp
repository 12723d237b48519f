/*
 * Holds the waiting requests in sending order, together with an error flag that blocks new ones.
 * Sending, removing and resetting work on that one queue, and nothing here posts a request or
 * calls a callback.
 */
#include "src/net/http_connect_best.h"

#include <algorithm>
#include <utility>

namespace lib_network {

http_connect_best& http_connect_best::instance() {
  static http_connect_best client;
  return client;
}

bool http_connect_best::send(const std::string& in_name, const data_list& in_fields, callback in_callback,
                             bool in_is_unique, bool in_is_auto_packet, bool in_is_resend_enable) {
  if (is_error_ || in_name.empty()) return false;
  // Uniqueness goes by name alone; a queued request with other fields still blocks this one.
  if (in_is_unique && is_queued(in_name)) return false;
  items_.push_back({in_name, in_fields, std::move(in_callback), in_is_auto_packet, in_is_resend_enable});
  return true;
}

bool http_connect_best::remove_item_using_packet_name(std::string_view in_name) {
  const auto before = items_.size();
  std::erase_if(items_, [in_name](const request& r) { return r.name == in_name; });
  return items_.size() != before;
}

bool http_connect_best::is_queued(std::string_view in_name) const {
  return std::any_of(items_.begin(), items_.end(), [in_name](const request& r) { return r.name == in_name; });
}

void http_connect_best::reset(bool in_is_error) {
  // Dropped requests never get their callbacks called from here.
  items_.clear();
  is_error_ = in_is_error;
}

}  // namespace lib_network
