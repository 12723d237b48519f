// ns_trophy::refund::trophy_refund: the popup TROPHY_REFUND, the notice of the star stones paid
// back for cards left on trophies at their cap. It closes only through its button or the back key,
// never by a tap beside it. Opened with refund_params; refused for an amount of 0 or less.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/features/trophy/trophy_popup_params.h"

namespace ns_trophy::refund {

class trophy_refund : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trophy.refund.trophy_refund";
  using params = refund_params;

  bool set_info(const obj_list& in_obj_list) override;
  // "TROPHY_REFUND_DESC" with the amount.
  bool set_desc(std::int64_t in_amount);

  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_trophy::refund
