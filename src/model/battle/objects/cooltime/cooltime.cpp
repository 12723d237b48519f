/*
 * Keeps two records side by side: items_ holds the running timers, and use_count_dic_ holds how
 * often a kind counts as present, which is what is_exist reads. Some calls change both and some
 * just one, so the two can differ. update advances the timers and collects those that ran out,
 * set_complete ends them, and compact drops the slots emptied meanwhile. While stepping_ is above
 * 0, removals leave list positions unchanged.
 */
#include "src/model/battle/objects/cooltime/cooltime.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ns_cooltime {

namespace {

// As a hint this is never below the list size, so find_pos goes straight to its full search.
constexpr std::size_t NO_HINT = std::numeric_limits<std::size_t>::max();

// No range check here: callers must have passed is_kind first, as a negative value would become a
// huge index.
std::size_t slot(cooltime_enum::type in_type) { return static_cast<std::size_t>(in_type); }

}  // namespace

// stepping_ is left alone, so an update that is still running can count itself down.
bool cooltime::init() {
  items_.clear();
  use_count_dic_.fill(0);
  id_ = 0;
  disposed_ = false;
  has_empty_slots_ = false;
  return true;
}

int cooltime::add_item(type_t in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force,
                       obj_list in_additional_info_list) {
  // Written as a negation so that a duration that is not a number is refused too.
  if (disposed_ || !(in_duration > 0.0f) || !is_kind(in_type)) return -1;
  if (in_is_unique) {
    for (cooltime_info& e : items_) {
      if (e.is_empty() || e.type() != in_type) continue;
      // A refreshed unique kind always counts as present.
      if (use_count_dic_[slot(in_type)] <= 0) add_use_count(in_type);
      // A shorter or equal new duration never shortens a running unique entry.
      if (in_is_reset_force || in_duration > e.remain_time()) e.reset(in_duration, std::move(in_additional_info_list));
      return e.id();
    }
  }
  const int new_id = id_;
  items_.emplace_back(in_type, in_duration, in_is_buff_type, new_id, in_use_dispatch_1sec_passed,
                      in_use_dispatch_passed, std::move(in_additional_info_list));
  add_use_count(in_type);
  // After id 1000000 comes 0 again, so an id is not unique for ever.
  id_ = id_ >= ID_MAX ? 0 : id_ + 1;
  return new_id;
}

bool cooltime::update(float in_time_elapsed, type_t in_type, bool in_is_only_buff_type) {
  if (disposed_ || items_.empty()) return false;
  // Refuses NaN as well as negative time; 0 is accepted and moves nothing.
  if (!(in_time_elapsed >= 0.0f)) return false;
  // Entries appended by listeners during this step wait for the next one.
  const std::size_t present = items_.size();
  ++stepping_;
  std::vector<expired> nested;
  // A nested step needs its own list, because the outer step is still filling or walking expired_.
  std::vector<expired>& ended = stepping_ == 1 ? expired_ : nested;
  ended.clear();
  // The second bound matters when a listener disposes the set, which clears the list in mid-loop.
  for (std::size_t i = 0; i < present && i < items_.size(); ++i) {
    cooltime_info& e = items_[i];
    if (e.is_empty()) continue;
    if (in_is_only_buff_type && !e.is_buff_type()) continue;
    if (in_type != type_t::NONE && e.type() != in_type) continue;
    const int id = e.id();
    e.set_current_time(e.current_time() + in_time_elapsed);
    // Listeners may grow the list (moving its storage) or empty this slot: after an event the
    // entry is read afresh, and only when it is still the same one.
    if (dispatch_passed(e) && !is_entry_at(i, id)) continue;
    if (check_passed_1sec(items_[i]) && !is_entry_at(i, id)) continue;
    const cooltime_info& now = items_[i];
    // Ending waits until the loop is over. A 1 second entry stepped by 0.4 stands at 0.4, 0.8,
    // then 1.2 and ends on the third step; the extra 0.2 is dropped.
    if (now.current_time() >= now.duration()) ended.push_back(expired{id, i});
  }
  // Runs while stepping_ is still raised, so removals by end listeners don't shift the positions
  // stored in the list.
  set_complete(ended);
  --stepping_;
  // Compacting inside a nested step would move entries under the outer loop's index.
  if (stepping_ == 0) compact();
  return true;
}

void cooltime::set_complete(const std::vector<expired>& in_list) {
  for (const expired& x : in_list) {
    if (disposed_) return;
    const int pos = find_pos(x.id, x.pos);
    if (pos < 0) continue;  // removed by an earlier listener of this step
    const cooltime_info& e = items_[static_cast<std::size_t>(pos)];
    // An earlier listener may have restarted it through a unique add: then it keeps running.
    if (!(e.current_time() >= e.duration())) continue;
    // Kind, id and payload are taken out first, because remove_at overwrites the entry that e
    // refers to.
    const type_t kind = e.type();
    const int id = e.id();
    obj_list payload = e.additional_info_list();
    remove_at(static_cast<std::size_t>(pos));
    // Lowered before the event, so a listener that asks is_exist no longer finds this entry
    // counted.
    count_down(kind);
    dispatch_end(kind, id, payload);
  }
}

const cooltime_info* cooltime::get_item(type_t in_type) const {
  if (disposed_ || in_type == type_t::NONE) return nullptr;
  for (const cooltime_info& e : items_) {
    if (!e.is_empty() && e.type() == in_type) return &e;
  }
  return nullptr;
}

const cooltime_info* cooltime::get_item(int in_index) const {
  if (disposed_ || in_index < 0 || static_cast<std::size_t>(in_index) >= items_.size()) return nullptr;
  const cooltime_info& e = items_[static_cast<std::size_t>(in_index)];
  // During a step a position can hold an emptied slot, which is reported as no entry.
  return e.is_empty() ? nullptr : &e;
}

float cooltime::remain_time(type_t in_type) const {
  const cooltime_info* e = get_item(in_type);
  return e ? e->remain_time() : 0.0f;
}

int cooltime::get_use_count(type_t in_type) const {
  if (disposed_ || !is_kind(in_type)) return 0;
  return use_count_dic_[slot(in_type)];
}

bool cooltime::add_use_count(type_t in_type) {
  if (disposed_ || !is_kind(in_type)) return false;
  ++use_count_dic_[slot(in_type)];
  return true;
}

bool cooltime::sub_use_count(type_t in_type) {
  // get_use_count gives 0 for a disposed set or an invalid kind, so this one test also guards the
  // index below.
  if (get_use_count(in_type) <= 0) return false;
  --use_count_dic_[slot(in_type)];
  return true;
}

bool cooltime::reset_use_count(type_t in_type) {
  if (get_use_count(in_type) <= 0) return false;
  use_count_dic_[slot(in_type)] = 0;
  return true;
}

std::optional<std::vector<int>> cooltime::remove_item(type_t in_type) {
  if (disposed_ || !is_kind(in_type) || count() == 0) return std::nullopt;
  std::vector<int> ids;
  // Outside a step the erase pulls the next entry into position i, so i must stay. From STUN 4,
  // SLOW 5, STUN 6, removing STUN returns 4 and 6.
  for (std::size_t i = 0; i < items_.size();) {
    if (items_[i].is_empty() || items_[i].type() != in_type) {
      ++i;
      continue;
    }
    ids.push_back(items_[i].id());
    const std::size_t before = items_.size();
    remove_at(i);
    count_down(in_type);
    if (items_.size() == before) ++i;  // emptied in place during a step
  }
  return ids;
}

bool cooltime::remove_item(const std::vector<cooltime_info>& in_list) {
  if (disposed_) return false;
  for (const cooltime_info& e : in_list) {
    if (e.is_empty()) continue;
    const int pos = find_pos(e.id(), NO_HINT);
    // The kind is compared too, since a reused id may now belong to another entry.
    if (pos < 0 || items_[static_cast<std::size_t>(pos)].type() != e.type()) continue;
    remove_at(static_cast<std::size_t>(pos));
    count_down(e.type());
  }
  return !in_list.empty();
}

bool cooltime::remove_item(const cooltime_info& in_info) {
  if (disposed_ || in_info.is_empty()) return false;
  const int pos = find_pos(in_info.id(), NO_HINT);
  if (pos < 0 || items_[static_cast<std::size_t>(pos)].type() != in_info.type()) return false;
  // The count isn't lowered here, so is_exist can stay true until the caller uses sub_use_count.
  remove_at(static_cast<std::size_t>(pos));
  return true;
}

bool cooltime::dispatch_end(type_t in_type, int in_id, const obj_list& in_additional_info_list) {
  if (in_id < 0 || !is_kind(in_type)) return false;
  return event_cooltime_end.raise(in_type, in_id, in_additional_info_list);
}

bool cooltime::reset() {
  if (disposed_) return false;
  reset_items();
  use_count_dic_.fill(0);
  id_ = 0;
  return true;
}

bool cooltime::reset_items() {
  if (disposed_) return false;
  // Slots are emptied in place during a step: after a clear, entries added by a listener would
  // land below the step's starting size and advance too early.
  if (stepping_ > 0) {
    for (std::size_t i = 0; i < items_.size(); ++i) remove_at(i);
  } else {
    items_.clear();
  }
  return true;
}

bool cooltime::reset_use_count_all() {
  if (disposed_) return false;
  use_count_dic_.fill(0);
  return true;
}

bool cooltime::reset_buff_cooltime() {
  if (disposed_) return false;
  for (std::size_t i = 0; i < items_.size();) {
    if (items_[i].is_empty() || !items_[i].is_buff_type()) {
      ++i;
      continue;
    }
    const type_t kind = items_[i].type();
    const std::size_t before = items_.size();
    remove_at(i);
    // The kind stops counting as present once its last entry goes.
    count_down(kind);
    // The size is unchanged when the slot was emptied in place, and then the index has to move on
    // by itself.
    if (items_.size() == before) ++i;
  }
  return true;
}

std::optional<std::vector<cooltime::type_t>> cooltime::buff_list() const {
  if (disposed_) return std::nullopt;
  std::vector<type_t> kinds;
  for (const cooltime_info& e : items_) {
    if (!e.is_empty() && e.is_buff_type()) kinds.push_back(e.type());
  }
  if (kinds.empty()) return std::nullopt;
  return kinds;
}

void cooltime::dispose() {
  event_cooltime_end.clear();
  event_cooltime_1sec_passed.clear();
  event_cooltime_passed.clear();
  // A running update finds the list empty and leaves its loop; set_complete then stops at its
  // disposed_ test.
  items_.clear();
  use_count_dic_.fill(0);
  id_ = 0;
  disposed_ = true;
}

int cooltime::count() const {
  int n = 0;
  for (const cooltime_info& e : items_) n += e.is_empty() ? 0 : 1;
  return n;
}

int cooltime::find_pos(int in_id, std::size_t in_hint) const {
  // The hint is trusted only if that slot still holds the id; otherwise the whole list is
  // searched.
  if (in_hint < items_.size() && !items_[in_hint].is_empty() && items_[in_hint].id() == in_id) {
    return static_cast<int>(in_hint);
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].is_empty() && items_[i].id() == in_id) return static_cast<int>(i);
  }
  return -1;
}

void cooltime::remove_at(std::size_t in_pos) {
  if (stepping_ > 0) {
    items_[in_pos] = cooltime_info();
    has_empty_slots_ = true;
  } else {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(in_pos));
  }
}

void cooltime::count_down(type_t in_type) {
  // Stops at 0, because reset_use_count may have cleared the count while entries of the kind still
  // run.
  if (is_kind(in_type) && use_count_dic_[slot(in_type)] > 0) --use_count_dic_[slot(in_type)];
}

void cooltime::compact() {
  if (!has_empty_slots_) return;
  std::erase_if(items_, [](const cooltime_info& e) { return e.is_empty(); });
  has_empty_slots_ = false;
}

}  // namespace ns_cooltime
