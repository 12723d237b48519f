/*
 * Writes the count into the text and switches the card's visibility.
 */
#include "src/framework/widget/count_card.h"

#include "src/framework/core/util_mgr.h"

namespace ns_pic {

bool count_card::set_text(std::int64_t in_count) {
  if (!txt_) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_.get(), in_count <= 0 ? "" : u.str_num(in_count), "");
  // The text is made visible even when empty.
  u.set_visible_obj(txt_.get(), true);
  return true;
}

// Also shows the card, and answers true even when set_text had no text to write.
bool count_card::set_info(std::int64_t in_count) {
  set_text(in_count);
  show();
  return true;
}

bool count_card::show() { return util_mgr::instance().set_visible_obj(this, true); }
bool count_card::hide() { return util_mgr::instance().set_visible_obj(this, false); }

}  // namespace ns_pic
