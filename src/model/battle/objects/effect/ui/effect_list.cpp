/*
 * Keeps the showing effects and the idle ones, and serves the manager's make and remove events. A
 * make request reuses an idle effect of its type at once or goes to the factory, whose result
 * arrives through onMakeComplete, possibly later. Effects leave the showing list when they end or
 * are removed, and either way they are hidden and pooled.
 */
#include "src/model/battle/objects/effect/ui/effect_list.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"

namespace ns_effect {

void effect_list::awake() {
  // The factory has to exist before events arrive, as make_item and reuse return false without it.
  init();
  add_event();
}

void effect_list::init() {
  // The callback holds a bare pointer to this list, so the factory must not outlive it; dispose
  // lets the factory go.
  factory_ = std::make_unique<effect_factory>([this](effect_abstract* in_effect) { onMakeComplete(in_effect); });
}

bool effect_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  effect_mgr::instance().event_make.add(this, &effect_list::onMake);
  effect_mgr::instance().event_remove.add(this, &effect_list::onRemove);
  return true;
}

bool effect_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  effect_mgr::instance().event_make.remove(this, &effect_list::onMake);
  effect_mgr::instance().event_remove.remove(this, &effect_list::onRemove);
  return true;
}

void effect_list::dispose() {
  ComponentCustomCallback::dispose();
  // The effects stay until their scene goes; none may call back into the list meanwhile.
  items_.release(this, &effect_list::onComplete);
  if (factory_) {
    factory_->dispose();
    factory_.reset();
  }
}

void effect_list::onMake(type in_type, float in_center_x, float in_center_y, float in_width_half,
                         float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop) {
  // Effects may have been switched off since a delayed request.
  if (!battle_mgr::instance().is_effect_enable()) return;
  make_item(in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale, in_parent, in_is_loop);
}

bool effect_list::make_item(type in_type, float in_center_x, float in_center_y, float in_width_half,
                            float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent,
                            bool in_is_loop) {
  if (in_type == type::NONE) return false;
  const effect_mgr& mgr = effect_mgr::instance();
  const ANCHOR_PRESET show_pos = mgr.get_show_pos(in_type);
  // The model offset set from the anchor when the object was made still holds.
  if (effect_abstract* idle = pop_item(in_type)) {
    return reuse(idle, in_center_x, in_center_y, in_width_half, in_height_half, show_pos, in_scale, in_parent,
                 in_is_loop);
  }
  if (!factory_) return false;
  return factory_->make(in_type, in_center_x, in_center_y, in_width_half, in_height_half, mgr.get_anchor(in_type),
                        show_pos, in_scale, in_parent, in_is_loop);
}

bool effect_list::reuse(effect_abstract* in_effect, float in_center_x, float in_center_y, float in_width_half,
                        float in_height_half, ANCHOR_PRESET in_show_pos, engine::vec2 in_scale,
                        engine::game_object* in_parent, bool in_is_loop) {
  if (!in_effect || !factory_) return false;
  effect_factory::set_pos(in_effect, in_show_pos, in_center_x, in_center_y, in_width_half, in_height_half, in_scale,
                          in_parent);
  in_effect->show(in_is_loop);
  return add_item(in_effect);
}

void effect_list::onMakeComplete(effect_abstract* in_effect) {
  if (!in_effect) return;
  // Subscribed once, when the effect is made. Pooling leaves the subscription in place, so reuse
  // adds none.
  in_effect->event_complete.add(this, &effect_list::onComplete);
  add_item(in_effect);
}

void effect_list::onComplete(effect_abstract* in_effect) {
  if (!in_effect) return;
  remove_item(in_effect);
  // The effect has already made itself invisible by the time it reports its end, but hide also
  // pauses its model.
  hide_and_push(in_effect);
}

void effect_list::onRemove(type in_type) {
  // Effects still loading would otherwise appear after their removal (and a looping one would
  // never end).
  if (factory_) factory_->cancel(in_type);
  if (in_type == type::NONE) {
    reset_all();
  } else {
    reset_using_type(in_type);
  }
}

bool effect_list::reset_all() {
  if (items_.count() == 0) return false;
  for (effect_abstract* e : items_.take_all()) hide_and_push(e);
  return true;
}

bool effect_list::reset_using_type(type in_type) {
  // NONE stands for every type only in onRemove and in the factory's cancel; here it matches
  // nothing.
  if (in_type == type::NONE || items_.count() == 0) return false;
  // The matches are gathered in a list of their own, because reset removes entries from items_ as
  // it goes.
  const auto of_type = items_.find_all([&](const effect_abstract& e) { return e.type() == in_type; });
  if (of_type.empty()) return false;
  return reset(of_type);
}

bool effect_list::reset(const std::vector<effect_abstract*>& in_list) {
  for (effect_abstract* e : in_list) {
    if (!e) continue;
    remove_item(e);
    hide_and_push(e);
  }
  // Tells whether the list had entries, not whether an effect was hidden: a list holding one null
  // gives true.
  return !in_list.empty();
}

// Needs a non-null effect that is already off the showing list, so that it is never showing and
// idle at once.
void effect_list::hide_and_push(effect_abstract* in_effect) {
  in_effect->hide();
  push_item(in_effect);
}

// The type's number serves as the index that is_same_index compares, which lets one pool hold the
// idle effects of all types.
effect_abstract* effect_list::pop_item(type in_type) { return items_.pop(static_cast<int>(in_type)); }

bool effect_list::push_item(effect_abstract* in_effect) { return items_.push(in_effect); }

bool effect_list::add_item(effect_abstract* in_effect) { return items_.add(in_effect); }

bool effect_list::remove_item(effect_abstract* in_effect) { return items_.remove(in_effect); }

}  // namespace ns_effect
