#include "src/services/app/shell/review_play_store.h"

#include "src/services/app/shell/review_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_review {

void review_play_store::awake() {
  review_mgr::instance();  // the exit question's review button goes through it from now on
  review_manager_ = std::make_shared<engine::review_client>();
  add_event();
}

void review_play_store::init() { review_manager_ = std::make_shared<engine::review_client>(); }

bool review_play_store::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_review_show.add(this, &review_play_store::onReviewShow);
  return true;
}

bool review_play_store::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_review_show.remove(this, &review_play_store::onReviewShow);
  return true;
}

void review_play_store::onReviewShow() { start_routine(review_show()); }

engine::routine review_play_store::review_show() {
  co_await engine::next_frame{};
  // The client of this flow, even if init replaces the component's meanwhile.
  const std::shared_ptr<engine::review_client> client = review_manager_;
  if (!client) co_return;
  const auto request = client->request_review_flow();
  if (!request) co_return;
  // Polled by frames: an awaiter holding a capturing lambda is destroyed twice by our compiler.
  while (!request->done()) co_await engine::next_frame{};
  if (request->error != 0) co_return;

  play_review_info_ = request;
  const auto launch = client->launch_review_flow(request->ticket);
  while (launch && !launch->done()) co_await engine::next_frame{};
  play_review_info_.reset();
}

}  // namespace ns_review
