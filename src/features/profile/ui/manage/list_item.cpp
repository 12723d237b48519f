/*
 * Writes one title and value pair into whichever labels are set; set_info is false only when both
 * are missing.
 */
#include "src/features/profile/ui/manage/list_item.h"

#include "engine/ui/text.h"

namespace ns_profile::manage {

bool list_item::set_info(const std::string& in_title, const std::string& in_value) {
  if (txt_title_) txt_title_->set_text(in_title);
  if (txt_value_) txt_value_->set_text(in_value);
  return txt_title_ || txt_value_;
}

}  // namespace ns_profile::manage
