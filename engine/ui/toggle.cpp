/*
 * Keeps a toggle's state, its check mark and its group in step. In set() the group may refuse a
 * switch-off, while a switch-on makes the group turn the others off before this toggle's own event
 * fires. The group holds refs and skips those whose toggle is gone.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void toggle::set_check_graphic(graphic* g) {
  check_ = ref<graphic>(g);
  show_check();
}

void toggle::show_check() {
  if (graphic* g = check_.get()) g->set_alpha(is_on_ ? 1.0f : 0.0f);
}

void toggle::set_group(toggle_group* g) {
  if (toggle_group* old = group_.get()) old->unregister_toggle(*this);
  group_ = ref<toggle_group>(g);
  if (g) {
    g->register_toggle(*this);
    // A toggle that joins while on wins: the others go off and report it.
    if (is_on_) g->notify_on(*this, true);
  }
}

void toggle::set(bool v, bool notify) {
  if (is_on_ == v) return;
  toggle_group* g = group_.get();
  // An inactive group does not hold on to its last toggle.
  if (!v && g && g->is_active_and_enabled() && !g->allow_switch_off() && g->any_toggles_on() &&
      g->active_toggles().size() == 1 && is_on_) {
    return;  // the group keeps its last toggle on
  }
  // Set before notify_on, so listeners of the other toggles already see this one on.
  is_on_ = v;
  if (v && g) g->notify_on(*this, notify);
  show_check();
  if (notify) on_value_changed_.invoke(v);
}

void toggle::on_pointer_click(pointer_event_data&) {
  if (!is_active_and_enabled() || !is_interactable()) return;
  set_is_on(!is_on_);
}

void toggle::on_destroy() {
  if (toggle_group* g = group_.get()) g->unregister_toggle(*this);
}

bool toggle_group::any_toggles_on() const { return !active_toggles().empty(); }

std::vector<toggle*> toggle_group::active_toggles() const {
  std::vector<toggle*> out;
  for (const auto& r : toggles_) {
    if (toggle* t = r.get(); t && t->is_on()) out.push_back(t);
  }
  return out;
}

void toggle_group::set_all_toggles_off(bool notify) {
  const bool keep = allow_switch_off_;
  // Otherwise set() could refuse to turn the last one off.
  allow_switch_off_ = true;
  // Loops over a copy, since a listener may register or unregister toggles.
  for (const auto& r : std::vector<ref<toggle>>(toggles_)) {
    if (toggle* t = r.get()) t->set(false, notify);
  }
  allow_switch_off_ = keep;
}

void toggle_group::register_toggle(toggle& t) {
  for (const auto& r : toggles_) {
    if (r.get() == &t) return;
  }
  toggles_.emplace_back(&t);
}

void toggle_group::unregister_toggle(toggle& t) {
  // Also drops refs whose toggle is gone.
  std::erase_if(toggles_, [&t](const ref<toggle>& r) { return !r || r.get() == &t; });
}

void toggle_group::notify_on(toggle& on, bool notify) {
  for (const auto& r : std::vector<ref<toggle>>(toggles_)) {
    toggle* t = r.get();
    if (!t || t == &on || !t->is_on()) continue;
    // Written directly, bypassing the last-toggle rule in set().
    t->is_on_ = false;
    t->show_check();
    if (notify) t->on_value_changed_.invoke(false);
  }
}

}  // namespace engine::ui
