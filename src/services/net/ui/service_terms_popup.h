// ns_service_terms::service_terms_popup: the service terms and the personal-information terms
// to agree to during the login (SERVICE_TERMS). Confirm with both agreed records the agreement
// and lets the login go on; a tap outside does not close it, and close is the back key's.
#pragma once

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/services/net/ui/item_personal_info.h"
#include "src/services/net/ui/item_service_terms.h"

namespace ns_service_terms {

class service_terms_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_service_terms.service_terms_popup";

  bool set_info(const obj_list&) override { return true; }
  void onConfirmClick();
  void onCloseClick() override;
  // Unless forced, both items must be agreed (else the error notice and false); then the
  // agreement is sent (with a uid) and the login's event raised; true.
  bool set_ok(bool in_is_force);
  bool is_agree_service_terms() const { return service_terms_ && service_terms_->is_agree(); }
  bool is_agree_personal_info() const { return personal_info_ && personal_info_->is_agree(); }
  bool is_agree_all() const { return is_agree_service_terms() && is_agree_personal_info(); }

  item_service_terms* service_terms() const { return service_terms_.get(); }
  item_personal_info* personal_info() const { return personal_info_.get(); }
  void set_widgets(item_service_terms* in_service_terms, item_personal_info* in_personal_info) {
    service_terms_ = in_service_terms;
    personal_info_ = in_personal_info;
  }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }

 private:
  engine::ref<item_service_terms> service_terms_;
  engine::ref<item_personal_info> personal_info_;
};

}  // namespace ns_service_terms
