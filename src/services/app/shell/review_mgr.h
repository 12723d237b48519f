// ns_review::review_mgr: decides when the game asks for a store review. Once per saved game, at
// the first stage clear after level 1 has passed chapter 1 (the stage rules say so:
// stage_mgr::did_proper_stage_clear), it marks the saved setting and then asks: through the
// store's own review flow when a review_play_store listens to review_show, else through the
// REVIEW_REQUEST popup. The two review buttons (exit question, options) force
// the store page open every time. Plain manager, main thread only.
#pragma once

namespace ns_review {

class review_mgr {
 public:
  static constexpr const char* TAG = "ns_review.review_mgr";

  static review_mgr& instance();

  // Forced, or never shown and the player far enough (in_did_proper_stage_clear):
  // show_review_request; otherwise false.
  bool check_show_review_request(bool in_is_force, bool in_did_proper_stage_clear);
  // Marks the setting first (saved), so a failed or dismissed prompt is never repeated.
  // Forced: opens the store page, true. Else the store flow when someone listens (true), or
  // the popup (the popup manager's answer).
  bool show_review_request(bool in_is_force);
  // Raises review_show; whether anybody listened.
  bool show_play_store_review();
  // No such flow on our platforms: false.
  bool show_app_store_review();

 private:
  review_mgr() = default;
  bool open_store_page() const;
};

}  // namespace ns_review
