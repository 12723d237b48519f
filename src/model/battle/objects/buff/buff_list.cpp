/*
 * Finds an icon for a buff in a fixed order: the listed one, a request still loading, a pooled
 * one, and last a new template load. Pooled and loaded icons both pass through add_buff(), which
 * subscribes onHide() and lists them. When a hide ends, onHide() unlists the icon and push()
 * unsubscribes and pools it. That subscription must last exactly as long as this list uses the
 * icon.
 */
#include "src/model/battle/objects/buff/buff_list.h"

#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/unit/unit.h"

namespace ns_buff {

namespace {

int key(buff_enum::index in_index) { return static_cast<int>(in_index); }

}  // namespace

buff_list::~buff_list() { dispose(); }

void buff_list::init() {
  // The callback captures this, so the factory must not outlive the list; dispose() drops it.
  factory_ = std::make_unique<buff_factory>([this](buff_abstract* in_icon) { onMakeComplete(in_icon); });
  items_.init();
}

bool buff_list::show_buff(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (!in_unit || in_buff_index == buff_enum::index::NONE) return false;
  if (buff_abstract* icon = get_buff(in_buff_index)) {
    icon->set_ratio(in_ratio);
    if (icon->is_visible()) {
      // An icon playing its hide animation still counts as visible, so it is turned back here
      // rather than shown afresh.
      icon->show_if_hiding();
    } else {
      icon->show();
    }
    return true;
  }
  // Already on its way: it arrives with the latest ratio.
  if (factory_ && factory_->set_waiting_ratio(in_buff_index, in_ratio)) return true;
  return init_buff(in_buff_index, in_unit, in_ratio);
}

bool buff_list::hide_buff(buff_enum::index in_buff_index) {
  if (in_buff_index == buff_enum::index::NONE) return false;
  // The waiting request is cancelled too, or a load finishing later would show a buff already
  // hidden. If nothing is listed, this result alone tells whether anything was stopped.
  const bool cancelled = factory_ && factory_->cancel(in_buff_index);
  buff_abstract* icon = get_buff(in_buff_index);
  if (!icon) return cancelled;
  icon->hide(true, true);
  return true;
}

buff_abstract* buff_list::get_buff(buff_enum::index in_buff_index) const {
  const engine::ref<buff_abstract>* icon = items_.find(key(in_buff_index));
  return icon ? icon->get() : nullptr;
}

bool buff_list::reset() {
  if (factory_) factory_->cancel_all();
  if (items_.count() == 0) return false;
  // The loop runs over a copy of the keys, so it does not depend on the list staying unchanged
  // meanwhile.
  for (int k : std::vector<int>(items_.index_list())) {
    buff_abstract* icon = items_.get_item(k).get();
    if (!icon) continue;
    // No event is raised, so onHide() does not run; the icon is pooled here and the whole list
    // cleared after the loop.
    icon->hide(false, false);
    push(icon);
  }
  items_.reset();
  return true;
}

bool buff_list::init_buff(buff_enum::index in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (!factory_ || !in_unit) return false;
  const auto row = buff_mgr::instance().get_data(in_buff_index);
  // A buff without an icon position is turned away before the pool or the factory is asked.
  if (!row || row->show_pos() == logic::enums::ANCHOR_PRESET::NONE) return false;
  if (buff_abstract* icon = pop(in_buff_index)) {
    // A pooled icon still hangs on the unit it last served. It must change parent before
    // set_pos(), which writes a position local to the parent.
    icon->game_obj().set_parent(&in_unit->game_obj(), false);
    buff_factory::set_pos(icon, in_unit, row->show_pos());
    icon->show();
    icon->set_ratio(in_ratio);
    add_buff(icon);
    return true;
  }
  return factory_->make(in_buff_index, in_unit, in_ratio);
}

bool buff_list::add_buff(buff_abstract* in_icon) {
  if (!in_icon) return false;
  in_icon->event_hide.add(this, &buff_list::onHide);
  // The key is the icon's own buff index, the same one get_buff() and onHide() look it up by.
  items_.add(key(in_icon->buff_index()), engine::ref<buff_abstract>(in_icon));
  return true;
}

bool buff_list::remove_buff(buff_enum::index in_buff_index) { return items_.remove(key(in_buff_index)); }

bool buff_list::push(buff_abstract* in_icon) {
  if (!in_icon) return false;
  // Unsubscribing comes before pooling because the icon may next serve another unit, and its hide
  // there would otherwise call this list as well.
  in_icon->event_hide.remove(this, &buff_list::onHide);
  return buff_pool::instance().push(in_icon);
}

buff_abstract* buff_list::pop(buff_enum::index in_buff_index) {
  // An entry destroyed with the unit it hung on never comes back from the pool.
  return dynamic_cast<buff_abstract*>(buff_pool::instance().pop(key(in_buff_index)));
}

void buff_list::onMakeComplete(buff_abstract* in_icon) {
  if (!in_icon) return;
  in_icon->show();
  add_buff(in_icon);
}

void buff_list::onHide(buff_abstract* in_icon) {
  if (!in_icon) return;
  // The entry is removed only if it is this very icon, so a different icon listed under the same
  // buff stays. The hidden icon is pooled either way.
  if (get_buff(in_icon->buff_index()) == in_icon) remove_buff(in_icon->buff_index());
  push(in_icon);
}

std::vector<buff_enum::index> buff_list::shown_indices() const {
  std::vector<buff_enum::index> out;
  for (int k : items_.index_list()) {
    const buff_abstract* icon = items_.get_item(k).get();
    if (icon && icon->is_visible() && !icon->is_hiding()) out.push_back(static_cast<buff_enum::index>(k));
  }
  if (factory_) {
    for (buff_enum::index i : factory_->waiting_indices()) out.push_back(i);
  }
  return out;
}

void buff_list::dispose() {
  for (int k : items_.index_list()) {
    // Icons can outlive the list, and one still subscribed would call onHide() on a destroyed
    // object. They are not pooled here.
    if (buff_abstract* icon = items_.get_item(k).get()) icon->event_hide.remove(this, &buff_list::onHide);
  }
  items_.reset();
  if (factory_) {
    factory_->dispose();
    // Without a factory show_buff() returns false until init() runs again. A second dispose()
    // finds nothing to do, so an explicit call before the destructor is fine.
    factory_.reset();
  }
}

}  // namespace ns_buff
