// ns_review::review_request: the fallback review prompt (REVIEW_REQUEST) shown when the store has
// no in-app review flow: a button that opens the store page, and the close button; the back key
// closes it, a tap outside does not. Takes no parameters.
#pragma once

#include "src/services/app/popup/popup.h"

namespace ns_review {

class review_request : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_review.review_request";
  static constexpr const char* TEMPLATE_PATH = "prefab/popup/review/review_request";

  // Registers (or re-registers) the popup's template at TEMPLATE_PATH.
  static void register_template();

  // Any list, null included.
  bool set_info(const obj_list& in_obj_list) override;
  // Opens the store page and closes; ignored while a fade runs.
  void onReviewClick();

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }
};

}  // namespace ns_review
