/*
 * Keeps a stack of the things the back key can close, newest last, and decides on each press who
 * gets the key. Owners add an entry when they open and remove it when they close by other means. A
 * press goes first to a story or tutorial skip, then to the newest entry, and to the game's
 * general back event once no entry is left.
 */
#include "src/services/app/shell/esc_input_checker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/tutorial_gate.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_input.h"

namespace ns_input_checker {

void esc_input_checker::awake() {
  // A second checker destroys its own object and leaves the first registered.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

void esc_input_checker::on_destroy() {
  // The check keeps a destroyed duplicate from clearing the surviving instance.
  if (instance_.get() == this) instance_.reset();
  items_.reset();
}

// Until this runs there is no list, and adding, removing, popping and resetting all report
// failure.
void esc_input_checker::init() { items_ = std::make_unique<std::vector<esc_input_data>>(); }

bool esc_input_checker::add_item(esc_input_enum::type in_type, int in_sub_index) {
  if (!alive() || !items_) return false;
  const esc_input_data entry(in_type, in_sub_index);
  auto it = std::find(items_->begin(), items_->end(), entry);
  // Adding an entry already in the list moves it to the top instead of doubling it: A, B plus A
  // becomes B, A.
  if (it != items_->end()) items_->erase(it);
  items_->push_back(entry);
  return true;
}

bool esc_input_checker::remove_item(esc_input_enum::type in_type, int in_sub_index) {
  if (!items_) return false;
  auto it = std::find(items_->begin(), items_->end(), esc_input_data(in_type, in_sub_index));
  if (it == items_->end()) return false;
  items_->erase(it);
  return true;
}

std::optional<esc_input_data> esc_input_checker::pop_item() {
  if (!items_ || items_->empty()) return std::nullopt;
  esc_input_data top = items_->back();
  items_->pop_back();
  return top;
}

bool esc_input_checker::reset() {
  if (!alive() || !items_) return false;
  items_->clear();
  return true;
}

void esc_input_checker::update() {
  if (util_input::instance().is_esc_pressed()) check_cancel();
}

bool esc_input_checker::check_cancel() {
  using index = ns_popup::popup_enum::index;
  auto& popups = ns_popup::popup_mgr::instance();
  ns_tutorial::tutorial_gate& tutorial = ns_tutorial::tutorial_gate::get();
  // A popup that refuses the back key is dropped and the next entry is offered the key.
  while (true) {
    // While this popup shows, the press is swallowed and the stack stays untouched.
    if (popups.is_show(index::SERVER_EXCEPTION)) return false;
    auto* scenes = ns_scene::scene_mgr::instance();
    if ((scenes && scenes->is_current_scene_story()) || popups.is_show(index::STORY_VIEWER)) {
      // If nobody takes the skip, the press carries on to the tutorial and the stack.
      if (game_event_mgr::instance().dispatch_skip_confirm()) return true;
    }
    if (tutorial.is_playing_any() && tutorial.skip_confirm()) return true;

    auto top = pop_item();
    if (!top) break;
    if (top->type() == esc_input_enum::type::POPUP) {
      const auto popup_index = static_cast<index>(top->sub_index());
      // The entry is already popped, so a refusing popup loses its place for later presses too.
      // With popups 3 and 5 stacked, if 5 refuses, the same press hides 3.
      if (popups.is_hide_using_back_btn(popup_index) && popups.hide(popup_index, true)) return true;
      continue;
    }
    const int type = static_cast<int>(top->type());
    if (type < 0 || type >= esc_input_enum::COUNT) break;
    const std::function<bool()>& close = handlers_[static_cast<std::size_t>(type)];
    if (!close) {
      log_mgr::instance().log_error(TAG, "check_cancel : no owner closes entries of type " + std::to_string(type));
      return false;
    }
    // For a screen entry the owner's answer is final: even on false, the entries below are not
    // offered this press.
    return close();
  }
  // Reached when the stack runs out, or when a popped entry's type lies outside the handler table.
  return game_event_mgr::instance().dispatch_touch_back_btn();
}

void esc_input_checker::install_handlers(const std::vector<back_key_handler>& in_handlers) {
  for (const back_key_handler& h : in_handlers) {
    const int type = static_cast<int>(h.type);
    // POPUP is refused because check_cancel closes popups through popup_mgr and would never look
    // up a handler for them.
    if (h.type == esc_input_enum::type::POPUP || type < 0 || type >= esc_input_enum::COUNT) {
      log_mgr::instance().log_error(TAG, "install_handlers : not a screen entry type " + std::to_string(type));
      continue;
    }
    handlers_[static_cast<std::size_t>(type)] = h.close;
  }
}

bool esc_input_checker::has_handler(esc_input_enum::type in_type) {
  const int type = static_cast<int>(in_type);
  return type >= 0 && type < esc_input_enum::COUNT && static_cast<bool>(handlers_[static_cast<std::size_t>(type)]);
}

}  // namespace ns_input_checker
