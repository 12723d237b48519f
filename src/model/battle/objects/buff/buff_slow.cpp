/*
 * Writes the slow-down ratio into the icon's text and has a missing text reported at init.
 */
#include "src/model/battle/objects/buff/buff_slow.h"

#include "src/framework/core/util_mgr.h"

namespace ns_buff {

bool buff_slow::init() {
  util_mgr::instance().check_null(TAG, txt_.get(), "txt");
  return buff_abstract::init();
}

bool buff_slow::set_ratio(float in_ratio) {
  // Written as a negation so that NaN is refused along with zero and negative ratios.
  if (!(in_ratio > 0.0f) || !txt_) return false;
  txt_->set_text("-" + util_mgr::instance().str_percent(in_ratio, true));
  return true;
}

}  // namespace ns_buff
