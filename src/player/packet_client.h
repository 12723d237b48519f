// packet_client: where the player-data code hands server-bound requests (the goods log). The
// network subsystem installs its direct packet client with install(); until then requests wait
// in a bounded in-memory queue, which tests read. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class packet_client {
 public:
  using fields = std::vector<std::pair<std::string, std::string>>;
  struct request {
    std::string name;
    fields form;
  };
  // Requests kept while nothing sends them; the oldest go first (the log is fire-and-forget).
  static constexpr std::size_t MAX_QUEUED = 1024;

  virtual ~packet_client() = default;
  // Hands a form post over; false when it was refused (a refused log is simply dropped).
  virtual bool send(const std::string& in_name, const fields& in_fields) = 0;

  // The installed client: the network's, or the built-in queue.
  static packet_client& current();
  // Null restores the built-in queue.
  static void install(packet_client* in_client) { installed() = in_client; }

  class queue_client;
  static queue_client& queue();

 private:
  static packet_client*& installed() {
    static packet_client* p = nullptr;
    return p;
  }
};

class packet_client::queue_client final : public packet_client {
 public:
  bool send(const std::string& in_name, const fields& in_fields) override {
    if (in_name.empty()) return false;
    if (items_.size() >= MAX_QUEUED) items_.pop_front();
    items_.push_back({in_name, in_fields});
    return true;
  }
  const std::deque<request>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  std::deque<request> items_;
};

inline packet_client::queue_client& packet_client::queue() {
  static queue_client q;
  return q;
}

inline packet_client& packet_client::current() {
  if (packet_client* p = installed()) return *p;
  return queue();
}
