// lib_network::packet_data_best: one queued request of a packet client: its name, URL, form
// fields, answer callback and flags, the answers with a failure status so far, and what the
// client keeps to run it: the live attempt, the address template its URL was made from (the
// one disabled when it fails) and since when it has had no response at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/net/http_transport.h"
#include "src/services/net/data_list.h"
#include "src/services/net/network_enum.h"

namespace lib_network {

class packet_data_best {
 public:
  packet_data_best(std::string in_packet_name, std::string in_url, std::optional<data_list> in_data_list,
                   network_enum::callback_with_obj in_callback, bool in_is_auto_packet, bool in_is_resend_enable)
      : packet_name_(std::move(in_packet_name)),
        url_(std::move(in_url)),
        data_list_(std::move(in_data_list)),
        callback_(std::move(in_callback)),
        is_auto_packet_(in_is_auto_packet),
        is_resend_enable_(in_is_resend_enable) {}

  const std::string& packet_name() const { return packet_name_; }
  const std::string& url() const { return url_; }
  // An empty value leaves the URL as it is.
  void set_url(const std::string& in_value) {
    if (!in_value.empty()) url_ = in_value;
  }
  // Null: no fields.
  const data_list* fields() const { return data_list_ ? &*data_list_ : nullptr; }
  const network_enum::callback_with_obj& callback() const { return callback_; }
  bool is_auto_packet() const { return is_auto_packet_; }
  bool is_resend_enable() const { return is_resend_enable_; }
  int try_count() const { return try_count_; }
  void set_try_count(int in_value) { try_count_ = in_value; }

  // The attempt in flight for this request; 0 when none.
  engine::net::attempt_id attempt() const { return attempt_; }
  void set_attempt(engine::net::attempt_id in_id) { attempt_ = in_id; }
  // The address template the URL was made from ("" for a URL the caller made).
  const std::string& address() const { return address_; }
  void set_address(std::string in_value) { address_ = std::move(in_value); }
  // Unscaled time at which the current run of attempts without any response began; negative
  // while the request has had a response or has not started.
  double no_response_since() const { return no_response_since_; }
  // Attempts started in the current run without any response.
  int no_response_attempts() const { return no_response_attempts_; }
  // An attempt starts: the run begins now when none was running.
  void note_attempt(double in_now) {
    if (no_response_since_ < 0.0) no_response_since_ = in_now;
    ++no_response_attempts_;
  }
  // A response of any status arrived: the run ends.
  void note_response() {
    no_response_since_ = -1.0;
    no_response_attempts_ = 0;
  }

 private:
  std::string packet_name_;
  std::string url_;
  std::optional<data_list> data_list_;
  network_enum::callback_with_obj callback_;
  bool is_auto_packet_ = false;
  bool is_resend_enable_ = false;
  int try_count_ = 0;
  engine::net::attempt_id attempt_ = 0;
  std::string address_;
  double no_response_since_ = -1.0;
  int no_response_attempts_ = 0;
};

}  // namespace lib_network
