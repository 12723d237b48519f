// ns_review::review_play_store: runs the store's own in-app review flow when review_show is
// raised (ask the review service for a ticket, launch the flow with it; an error ends it
// quietly). A scene component: while it exists, review_show has a listener and the review
// prompt uses the store's flow instead of the fallback popup.
#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/platform/review_client.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_review {

class review_play_store : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_review.review_play_store";

  // A new client of the review service.
  void init();
  bool add_event() override;
  bool remove_event() override;

  void onReviewShow();
  // One frame later: request a flow, and with its ticket launch it.
  engine::routine review_show();

  // The request holding the ticket of the flow being launched; null outside a flow.
  const std::shared_ptr<engine::review_client::request>& play_review_info() const { return play_review_info_; }

 protected:
  void awake() override;

 private:
  std::shared_ptr<engine::review_client> review_manager_;
  std::shared_ptr<engine::review_client::request> play_review_info_;
};

}  // namespace ns_review
