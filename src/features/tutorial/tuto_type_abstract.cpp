/*
 * Gives tutorial scripts their shared tools: mask, guide, message and talk requests go out through
 * tutorial_mgr, and completion is recorded through tutorial_info_mgr. The helpers build on each
 * other, with the mask calls for a step ending in set_mask_info and the unit talk ending in the
 * talk_def overload. None of them changes the script's own fields.
 */
#include "src/features/tutorial/tuto_type_abstract.h"

#include "src/features/tutorial/tutorial_info_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_tutorial {

bool tuto_type_abstract::end(bool in_is_skip) {
  // A run played to its end is recorded regardless of the flag, which matters only for a skipped
  // one. The result of push_data does not affect the return value.
  if (!in_is_skip || is_push_data_when_skip_) push_data();
  return true;
}

bool tuto_type_abstract::next_step(float in_delay_sec) {
  return tutorial_mgr::instance().next_step(in_delay_sec, std::nullopt);
}

bool tuto_type_abstract::push_data() { return tutorial_info_mgr::instance().push_data(index_, true); }

bool tuto_type_abstract::set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration) {
  // A zero position and size stand for the whole screen.
  return tutorial_mgr::instance().dispatch_mask_set({0.0f, 0.0f, 0.0f, 0.0f, in_to_alpha, in_from_alpha, in_duration});
}

bool tuto_type_abstract::set_mask_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha) {
  // The start alpha of -1 fades from whatever alpha the mask has now.
  return tutorial_mgr::instance().dispatch_mask_set({in_x, in_y, in_width, in_height, in_to_alpha, -1.0f, 0.1f});
}

bool tuto_type_abstract::set_mask_info_using_data(const step_data& in_data, float in_to_alpha) {
  if (!in_data) return false;
  return set_mask_info(in_data->x(), in_data->y(), in_data->width(), in_data->height(), in_to_alpha);
}

bool tuto_type_abstract::set_mask_and_guide(const step_data& in_data, float in_to_alpha) {
  if (!in_data || !set_mask_info_using_data(in_data, in_to_alpha)) return false;
  // y changes sign because the guide's axis runs opposite to the step data's. With x 100,
  // width_half 40 and y 30 the guide goes to (140, -30).
  show_guide(in_data->x() + in_data->width_half(), -in_data->y());
  return true;
}

bool tuto_type_abstract::show_guide(float in_x, float in_y) {
  return tutorial_mgr::instance().dispatch_guide_show(in_x, in_y);
}

bool tuto_type_abstract::set_msg(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask,
                                 float in_mask_alpha) {
  if (in_text.empty()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  if (in_set_mask) {
    mgr.dispatch_mask_set({0.0f, 0.0f, 0.0f, 0.0f, in_mask_alpha, -1.0f, 0.1f});
    // The touch request counts only together with a mask; without in_set_mask the flag is ignored.
    if (in_is_add_mask_touch_event) mgr.dispatch_mask_touch_event_set(true);
  }
  return mgr.dispatch_msg_show(in_text);
}

bool tuto_type_abstract::set_talk(const talk_def& in_talk, bool in_is_add_mask_touch_event, bool in_set_mask) {
  // Checked before the mask goes out, so a refused talk leaves no cover on the screen.
  if (in_talk.text.empty()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  if (in_set_mask) {
    // A transparent cover over the whole screen, fading from the current alpha.
    mgr.dispatch_mask_set({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.3f});
    if (in_is_add_mask_touch_event) mgr.dispatch_mask_touch_event_set(true);
  }
  return mgr.dispatch_talk_show(in_talk);
}

bool tuto_type_abstract::set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask,
                                  tutorial_enum::msg_dir in_dir, ns_unit::unit_enum::unit_type in_unit_type,
                                  int in_unit_index, bool in_is_tip) {
  ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  units.dispatch_talk_icon_show(in_unit_type, in_unit_index);
  return set_talk({in_text, in_dir, units.str_unit_name(in_unit_type, in_unit_index),
                   units.get_pic_big(in_unit_type, in_unit_index), in_is_tip},
                  in_is_add_mask_touch_event, in_set_mask);
}

}  // namespace ns_tutorial
