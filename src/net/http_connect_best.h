// lib_network::http_connect_best: the main packet client, through which the game talks to its game
// server. Requests are queued as form posts in the order they are sent; the transport that posts
// them and hands each answer to the request's callback belongs to the connection layer, so until
// it runs a queued request simply waits. After reset(true) the client is in its error state and
// refuses every request until reset(false). Plain process-wide manager, main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "src/net/data_list.h"

namespace lib_network {

class http_connect_best {
 public:
  static constexpr const char* TAG = "lib_network.http_connect_best";

  // Receives the answer text split at every "|" (empty items kept).
  using callback = std::function<void(const std::vector<std::string>& in_items)>;

  struct request {
    std::string name;
    data_list fields;
    callback on_answer;
    bool is_auto_packet = false;
    bool is_resend_enable = false;
  };

  static http_connect_best& instance();

  // Queues a request; false while in the error state, for an empty name, or (is_unique) while a
  // request of the same name is queued.
  bool send(const std::string& in_name, const data_list& in_fields, callback in_callback, bool in_is_unique,
            bool in_is_auto_packet, bool in_is_resend_enable);
  // Drops every queued request of that name; true when one was queued.
  bool remove_item_using_packet_name(std::string_view in_name);
  bool is_queued(std::string_view in_name) const;
  // Empties the queue; with in_is_error the client enters its error state, else it leaves it.
  void reset(bool in_is_error);
  bool is_error() const { return is_error_; }

  const std::deque<request>& items() const { return items_; }

 private:
  http_connect_best() = default;

  std::deque<request> items_;
  bool is_error_ = false;
};

}  // namespace lib_network
