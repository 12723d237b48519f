// The error a request handler throws for input it cannot take: the answer is the HTTP status
// with the message, and nothing was changed (a write transaction rolls back as it unwinds).
#pragma once

#include <stdexcept>
#include <string>

namespace tw_server {

class bad_request : public std::runtime_error {
 public:
  explicit bad_request(const std::string& in_message, int in_status = 400)
      : std::runtime_error(in_message), status_(in_status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace tw_server
