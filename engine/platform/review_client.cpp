/*
 * Imitates the store's review service with counters shared by all clients. A request's outcome is
 * filled in at once, but done() holds it back until the app's frame count reaches ready_frame.
 */
#include "engine/platform/review_client.h"

#include "engine/core/app.h"

namespace engine {

namespace {

struct review_state {
  int next_error = 0;
  int launches = 0;
  int tickets = 0;
};

review_state& state() {
  static review_state s;
  return s;
}

std::int64_t following_frame() {
  const app* a = app::current();
  // A request made in frame 41 is ready at 42. Without an app there are no frames to wait for, and
  // done() is true at once.
  return a ? a->frame_count() + 1 : 0;
}

}  // namespace

bool review_client::request::done() const {
  const app* a = app::current();
  return !a || a->frame_count() >= ready_frame;
}

std::shared_ptr<review_client::request> review_client::request_review_flow() {
  auto r = std::make_shared<request>();
  r->ready_frame = following_frame();
  if (state().next_error != 0) {
    r->error = state().next_error;
    // The set error serves one request only; the next gets a ticket again.
    state().next_error = 0;
  } else {
    r->ticket = "review-ticket-" + std::to_string(++state().tickets);
  }
  return r;
}

std::shared_ptr<review_client::request> review_client::launch_review_flow(const std::string& ticket) {
  if (ticket.empty()) return nullptr;
  ++state().launches;
  auto r = std::make_shared<request>();
  r->ready_frame = following_frame();
  return r;
}

void review_client::set_next_error(int code) { state().next_error = code; }
int review_client::launches() { return state().launches; }
void review_client::reset() { state() = review_state{}; }

}  // namespace engine
