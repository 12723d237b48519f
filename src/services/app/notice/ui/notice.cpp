/*
 * Unpacks the list built by notice_mgr::show_notice into the setters of notice_abstract.
 */
#include "src/services/app/notice/ui/notice.h"

#include "src/framework/core/util_mgr.h"

namespace ns_notice {

bool notice::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const auto& u = util_mgr::instance();
  set_text(u.unpack<std::string>(in_obj_list, 0, ""),
           u.unpack<engine::color>(in_obj_list, 1, engine::color(1.0f, 1.0f, 1.0f, 1.0f)));
  // A toast that is already open gets this call again for a new request, which restarts its
  // countdown.
  set_duration(u.unpack<float>(in_obj_list, 2, 0.0f));
  set_visible_bg(u.unpack<bool>(in_obj_list, 3, false));
  return true;
}

}  // namespace ns_notice
