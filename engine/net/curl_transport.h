// The real HTTP client: libcurl's multi interface, driven once per frame by an update system of
// the running app, so no frame waits on the network and no thread of ours does. Each POST opens
// its own connection (no keep-alive) and sends its form URL-encoded; https is verified against
// the system's certificates, plain http goes only to loopback (url_policy). Finished transfers
// are completed in the order libcurl reports them, each exactly once and never after an abort.
// While any attempt is in flight the app's real time is held, so a headless run does not race
// its clocks past the server; such a run's pacing waits on the transfers' sockets instead of
// sleeping (wait), moving them on as data comes, and its next frame starts as soon as one has
// finished. Main thread only; one per process is enough (the root owns it).
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_transport.h"

namespace engine {
class app;
}

namespace engine::net {

class curl_transport final : public http_transport {
 public:
  struct limits {
    long connect_seconds = 10;  // to open the connection (and the TLS handshake)
    long stall_seconds = 20;    // a transfer that moves no byte for this long is given up
    long total_seconds = 120;   // the longest any transfer may take
    std::size_t max_answer_bytes = 16u << 20;
  };

  curl_transport();
  explicit curl_transport(limits in_limits);
  ~curl_transport() override;
  curl_transport(const curl_transport&) = delete;
  curl_transport& operator=(const curl_transport&) = delete;

  attempt_id post(const std::string& in_url, const form_fields& in_fields, completion in_done) override;
  bool abort(attempt_id in_id) override;
  std::size_t in_flight() const override { return transfers_.size() + refused_.size(); }

  // Moves the transfers on without waiting and completes those that finished. The frame system
  // calls it once per frame; a test without an app may call it itself.
  void poll();
  // Moves the transfers on as their sockets become ready, for at most in_seconds, and answers
  // true as soon as an attempt has finished (it completes at the next poll), false when the time
  // ran out or nothing is in flight. Completes nothing itself. The app's pacing calls it.
  bool wait(double in_seconds);

 private:
  struct transfer {
    attempt_id id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body_out;
    std::string body_in;
    std::size_t max_bytes = 0;
    bool too_large = false;
    completion done;
  };
  struct finished {
    attempt_id id = 0;
    http_result result;
    completion done;
  };

  static std::size_t on_data(char* in_data, std::size_t in_size, std::size_t in_count, void* in_transfer);
  void release(transfer& in_transfer);
  void ensure_system();
  void update_hold();

  limits limits_;
  CURLM* multi_ = nullptr;
  attempt_id next_id_ = 1;
  std::map<attempt_id, std::unique_ptr<transfer>> transfers_;
  // URLs refused before sending: completed at the next poll, as any other attempt.
  std::vector<finished> refused_;
  // Completions being delivered this poll; an abort from inside one of them cancels the rest.
  std::vector<finished>* delivering_ = nullptr;
  // The app whose frames poll: its system holds a token, which expires with the app.
  app* system_app_ = nullptr;
  int system_id_ = 0;
  int waiter_id_ = 0;
  std::weak_ptr<int> system_token_;
  std::shared_ptr<bool> alive_;
  bool held_ = false;
};

}  // namespace engine::net
