// ns_cooltime::cooltime: the per-owner clock of battle. Every unit brain, team and the hero's play
// record owns one; whatever must wait a while (attack interval, skill slots, timed buffs,
// periodic abilities) is an entry of a kind. The owner steps the set with the battle's scaled
// seconds and hears when an entry advanced, when a whole second of it passed and when it ended.
//
// One step: every entry present when the step begins advances once, in list order (advance and
// one-second events are raised as it goes); then the entries that reached their length end, in
// list order, each tested again first, so that a listener may restart one through a unique add.
// An ended entry is gone before its end listeners run. Listeners may add, remove and reset
// entries of the same set at any point: entries added during a step wait for the next one, and
// an entry removed during a step is skipped from then on (it raises nothing more).
// Main thread only; owned by value by its owner, inert after dispose until init.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/model/battle/objects/cooltime/cooltime_info.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"

namespace ns_cooltime {

class cooltime : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_cooltime.cooltime";
  // Ids run 0 .. ID_MAX, then start at 0 again.
  static constexpr int ID_MAX = 1000000;

  using type_t = cooltime_enum::type;
  using delegate_cooltime_end = void(type_t in_type, int in_cooltime_id, const obj_list& in_additional_info_list);
  using delegate_cooltime_1sec_passed = void(type_t in_type, float in_remain_time, int in_cooltime_id);
  // Declared beside the others; the advance event uses the one-second signature.
  using delegate_cooltime_passed = void(type_t in_type, float in_remain_time, int in_cooltime_id);

  ns_custom::event<delegate_cooltime_end> event_cooltime_end;
  ns_custom::event<delegate_cooltime_1sec_passed> event_cooltime_1sec_passed;
  ns_custom::event<delegate_cooltime_1sec_passed> event_cooltime_passed;

  cooltime() { init(); }
  cooltime(const cooltime&) = delete;
  cooltime& operator=(const cooltime&) = delete;
  ~cooltime() override = default;

  // An empty set with id 0 (also after dispose); true.
  bool init();

  // The id of the new entry, or of the running entry of a unique kind (restarted when forced or
  // when the new duration exceeds its remaining time); -1 for NONE or a duration not above 0.
  int add_item(type_t in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
               bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force,
               obj_list in_additional_info_list = nullptr);

  // Advances the entries by in_time_elapsed seconds (only the buff entries when asked; only the
  // entries of in_type unless it is NONE) and raises the events; false when the set is empty or
  // the elapsed time is negative or not a number.
  bool update(float in_time_elapsed, type_t in_type, bool in_is_only_buff_type);

  // The first entry of the kind, or the entry at a list position; null when none. The pointer
  // is valid until the set next changes.
  const cooltime_info* get_item(type_t in_type) const;
  const cooltime_info* get_item(int in_index) const;
  // Of the first entry of the kind; 0 when none.
  float remain_time(type_t in_type) const;

  bool is_exist(type_t in_type) const { return get_use_count(in_type) > 0; }
  int get_use_count(type_t in_type) const;
  bool add_use_count(type_t in_type);
  // Down by one; false when the count is already 0.
  bool sub_use_count(type_t in_type);
  // To 0; false when it is already 0.
  bool reset_use_count(type_t in_type);

  // Removes every entry of the kind without end events; their ids in list order (empty when
  // none matched), nullopt for NONE or an empty set.
  std::optional<std::vector<int>> remove_item(type_t in_type);
  // Removes the listed entries (matched by id) without end events, one use off per entry
  // removed; true when the list had any element.
  bool remove_item(const std::vector<cooltime_info>& in_list);
  // Removes that entry (matched by id) leaving the counts as they are; false when absent.
  bool remove_item(const cooltime_info& in_info);

  // Raises event_cooltime_end for an id >= 0 and a kind; false otherwise or without a listener.
  bool dispatch_end(type_t in_type, int in_id, const obj_list& in_additional_info_list);
  // Raises the advance event for an entry that asks for it; false when nothing was raised.
  bool dispatch_passed(const cooltime_info& in_info) {
    if (!in_info.use_dispatch_passed() || event_cooltime_passed.empty()) return false;
    return event_cooltime_passed.raise(in_info.type(), in_info.remain_time(), in_info.id());
  }
  // Raises the one-second event when the entry's last advance crossed a whole second, counted
  // from its start (a step across several raises once); false when nothing was raised.
  bool check_passed_1sec(const cooltime_info& in_info) {
    if (!in_info.use_dispatch_1sec_passed() || event_cooltime_1sec_passed.empty()) return false;
    if (std::floor(in_info.prev_time()) == std::floor(in_info.current_time())) return false;
    return event_cooltime_1sec_passed.raise(in_info.type(), in_info.remain_time(), in_info.id());
  }

  // Empty entries and counts, id 0; no events.
  bool reset();
  bool reset_items();
  bool reset_use_count_all();
  // Removes every buff entry without end events, one use off per entry removed.
  bool reset_buff_cooltime();

  // The kinds of the buff entries in list order (repeats kept); nullopt when there is none.
  std::optional<std::vector<type_t>> buff_list() const;

  // Drops the listeners, entries and counts; id 0. The set answers as empty until init.
  void dispose() override;

  // The id the next new entry receives.
  int id() const { return id_; }
  // Running entries (emptied slots not counted).
  int count() const;
  bool is_disposed() const { return disposed_; }

 private:
  // An entry that reached its length during this step, by id and list position.
  struct expired {
    int id;
    std::size_t pos;
  };

  static bool is_kind(type_t in_type) {
    const int t = static_cast<int>(in_type);
    return t >= 0 && t < static_cast<int>(type_t::END);
  }
  int find_pos(int in_id, std::size_t in_hint) const;
  bool is_entry_at(std::size_t in_pos, int in_id) const {
    return in_pos < items_.size() && !items_[in_pos].is_empty() && items_[in_pos].id() == in_id;
  }
  // Removes the slot: erased outside a step, emptied during one (positions stay put).
  void remove_at(std::size_t in_pos);
  void count_down(type_t in_type);
  void set_complete(const std::vector<expired>& in_list);
  void compact();

  std::vector<cooltime_info> items_;
  std::array<int, static_cast<std::size_t>(type_t::END)> use_count_dic_{};
  int id_ = 0;
  bool disposed_ = false;
  // How many update calls are running on this set (a listener may step it again).
  int stepping_ = 0;
  bool has_empty_slots_ = false;
  // Reused by the outermost step so a steady battle steps without allocating.
  std::vector<expired> expired_;
};

}  // namespace ns_cooltime
