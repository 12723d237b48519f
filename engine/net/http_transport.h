// The game's HTTP client seen from above: form POSTs started by a caller, each attempt named by a
// number of its own, finished on the main thread in frame order. The packet clients talk to this
// interface only, so their rules are plain code that tests drive with a scripted transport; the
// real one is curl_transport. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// Form fields in the order they are sent.
using form_fields = std::vector<std::pair<std::string, std::string>>;

// A number for one attempt, never reused in a process; 0 names none.
using attempt_id = std::uint64_t;

struct http_result {
  // False: no response at all (the connection failed or broke, the transfer timed out, the URL
  // was refused before sending). error then says why, for developers.
  bool has_response = false;
  long status = 0;
  std::string body;
  std::string error;

  bool is_success() const { return has_response && status >= 200 && status < 300; }
};

class http_transport {
 public:
  using completion = std::function<void(attempt_id, const http_result&)>;

  virtual ~http_transport() = default;

  // Starts a POST of the fields to the URL and answers its attempt's number (never 0). The
  // completion runs once, on the main thread in a later frame, unless the attempt is aborted
  // first; a URL that may not be used completes without a response.
  virtual attempt_id post(const std::string& in_url, const form_fields& in_fields, completion in_done) = 0;
  // Stops an attempt that has not completed: its completion never runs. False when it is unknown
  // or already completed.
  virtual bool abort(attempt_id in_id) = 0;
  // Attempts started and neither completed nor aborted.
  virtual std::size_t in_flight() const = 0;
};

}  // namespace engine::net
