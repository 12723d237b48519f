/*
 * Keeps one count-down per seasonal event and passes its ticks to that event's listeners. A
 * count-down's onUpdateSec calls back into event_mgr, which picks the refresh event by type and
 * raises it with the seconds left. row_of ties each type to its timer kind and popup, and the
 * times_ array is indexed by the enum value, so the enum, the table and the array must be changed
 * together.
 */
#include "src/model/battle/scene_game/event_mgr.h"

#include <utility>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/timer.h"

namespace ns_event {

namespace {

using type = event_enum::type;
using timer_kind = ns_cooltime::cooltime_item::kind;

// Accepts 0 to 5. This guards the array index: NONE is -1 and would turn into a huge std::size_t.
bool is_event(type in_event) { return in_event > type::NONE && in_event < type::END; }

// Each event's own count-down kind and overview.
struct event_row {
  timer_kind timer;
  ns_popup::popup_enum::index overview;
};

// Types without a row get NONE for both values, which show_overview reads as nothing to open.
event_row row_of(type in_event) {
  using popup = ns_popup::popup_enum::index;
  switch (in_event) {
    case type::HALLOWEEN: return {timer_kind::EVENT_COOLTIME_HALLOWEEN, popup::EVENT_OVERVIEW_HALLOWEEN};
    case type::BLACKBALL: return {timer_kind::EVENT_COOLTIME_BLACKBALL, popup::EVENT_OVERVIEW_BLACKBALL};
    case type::SANTA_SLIME: return {timer_kind::EVENT_COOLTIME_SANTA_SLIME, popup::EVENT_OVERVIEW_SANTA_SLIME};
    case type::LUCKY_BAG: return {timer_kind::EVENT_COOLTIME_LUCKY_BAG, popup::EVENT_OVERVIEW_LUCKY_BAG};
    case type::DARK_SLIME: return {timer_kind::EVENT_COOLTIME_DARK_SLIME, popup::EVENT_OVERVIEW_DARK_SLIME};
    case type::SANTA_SLIME2: return {timer_kind::EVENT_COOLTIME_SANTA_SLIME2, popup::EVENT_OVERVIEW_SANTA_SLIME2};
    default: return {timer_kind::NONE, popup::NONE};
  }
}

}  // namespace

// --- event_time_mgr ---

event_time_mgr::event_time_mgr(type in_event) : cooltime_abstract(row_of(in_event).timer, true), event_(in_event) {}

// The timer's entries for this kind are removed before item_ is looked at, so they go even when
// there is no item to rebuild.
void event_time_mgr::init() {
  const timer_kind kind = row_of(event_).timer;
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(kind);
  if (!item_) return;
  // Quietly: the listeners of a previous run are gone or about to go.
  dispose();
  // Uses the same kind and flag as the constructor, so the count-down is set up again as it was at
  // first.
  init_item(kind, true);
}

// The other five types end without any completion event.
void event_time_mgr::onComplete(kind) {
  if (event_ == type::SANTA_SLIME2) event_mgr::instance().event_time_santa_slime2_complete.raise();
}

void event_time_mgr::onUpdateSec(kind) { event_mgr::instance().dispatch_time_refresh(event_, cooltime_remain_sec()); }

// --- event_mgr ---

event_mgr& event_mgr::instance() {
  // Built on the first call, together with its six count-downs. Their constructors must not call
  // instance(), since re-entering the initialisation of a static is undefined.
  static event_mgr mgr;
  return mgr;
}

// The order must follow the enum values: time() reads SANTA_SLIME2, value 5, from times_[5].
event_mgr::event_mgr()
    : times_{event_time_mgr(type::HALLOWEEN), event_time_mgr(type::BLACKBALL), event_time_mgr(type::SANTA_SLIME),
             event_time_mgr(type::LUCKY_BAG), event_time_mgr(type::DARK_SLIME), event_time_mgr(type::SANTA_SLIME2)} {}

void event_mgr::init() {
  for (event_time_mgr& t : times_) t.init();
}

event_time_mgr* event_mgr::time(type in_event) {
  return is_event(in_event) ? &times_[static_cast<std::size_t>(in_event)] : nullptr;
}

const event_time_mgr* event_mgr::time(type in_event) const {
  return is_event(in_event) ? &times_[static_cast<std::size_t>(in_event)] : nullptr;
}

bool event_mgr::is_ing(type in_event) const {
  const event_time_mgr* t = time(in_event);
  return t && t->is_playing();
}

ns_popup::popup_enum::index event_mgr::overview_index(type in_event) { return row_of(in_event).overview; }

bool event_mgr::show_overview(type in_event) const {
  const auto index = overview_index(in_event);
  return index != ns_popup::popup_enum::index::NONE && ns_popup::popup_mgr::instance().show(index, nullptr);
}

const ns_custom::event<event_mgr::delegate_time_refresh>* event_mgr::time_refresh(type in_event) const {
  switch (in_event) {
    case type::HALLOWEEN: return &event_time_halloween_refresh;
    case type::BLACKBALL: return &event_time_blackball_refresh;
    case type::SANTA_SLIME: return &event_time_santa_slime_refresh;
    case type::LUCKY_BAG: return &event_time_lucky_bag_refresh;
    case type::DARK_SLIME: return &event_time_dark_slime_refresh;
    case type::SANTA_SLIME2: return &event_time_santa_slime2_refresh;
    default: return nullptr;
  }
}

ns_custom::event<event_mgr::delegate_time_refresh>* event_mgr::time_refresh(type in_event) {
  // std::as_const selects the const overload; without it this method would call itself forever.
  // Casting const away is allowed because this object is not const here.
  return const_cast<ns_custom::event<delegate_time_refresh>*>(std::as_const(*this).time_refresh(in_event));
}

bool event_mgr::dispatch_time_refresh(type in_event, float in_remain) const {
  const auto* e = time_refresh(in_event);
  return e && e->raise(in_remain);
}

bool event_mgr::set_santa_slime2_remain_sec(float in_remain_sec) {
  // time() cannot return null for this fixed type, so the result is used unchecked.
  event_time_mgr& t = *time(type::SANTA_SLIME2);
  t.set_cooltime_remain_sec(in_remain_sec);
  // The seconds must be set before this call, which decides from them whether to run.
  t.check_start_timer();
  return t.is_playing();
}

}  // namespace ns_event
