/*
 * Fills a notice with a refunded amount: set_info takes it from the params and set_desc writes it
 * into the translated sentence.
 */
#include "src/features/trophy/ui/refund/trophy_refund.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_trophy::refund {

void trophy_refund::init() {
  util_mgr::instance().check_null(TAG, txt_desc_.get(), "txt_desc");
  // A tap on the dark layer must not close the notice before it is read.
  set_hide_when_click_dark_layer(false);
}

bool trophy_refund::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p || p->amount <= 0) return false;
  return set_desc(p->amount);
}

bool trophy_refund::set_desc(std::int64_t in_amount) {
  if (!txt_desc_) return false;
  // The formatted amount replaces placeholder 0.
  txt_desc_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("TROPHY_REFUND_DESC"), 0,
                                                 util_mgr::instance().str_num(in_amount)));
  return true;
}

}  // namespace ns_trophy::refund
