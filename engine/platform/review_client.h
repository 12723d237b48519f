// The store's in-app review service. request_review_flow asks for a review ticket; with it,
// launch_review_flow shows the store's own dialog. Both are asynchronous: the returned request
// reports done on the next frame. Headless the service answers a ticket (or the error code set
// with set_next_error) and records each launch; what the player does in the dialog is never
// reported, as on the phones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class review_client {
 public:
  struct request {
    std::int64_t ready_frame = 0;
    int error = 0;          // 0: no error
    std::string ticket;     // the ticket of a successful request_review_flow
    bool done() const;
  };

  // Null when no ticket is given to launch with.
  std::shared_ptr<request> request_review_flow();
  std::shared_ptr<request> launch_review_flow(const std::string& ticket);

  // Headless settings shared by every client.
  static void set_next_error(int code);
  static int launches();
  static void reset();
};

}  // namespace engine
