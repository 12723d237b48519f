// The rules of one dungeon each: whether the player may enter a level, what a finished run pays
// and unlocks, and how a run is swept (repeated at once for keys, paying the best run again).
// util_dwarf, util_flame and util_gate keep a best run and sweep it; util_vorun pays pick keys by
// level and has no sweep. They keep no state: the selected level, the run's kills, the unlocked
// levels and the best run live in each dungeon's progress store. Owned by dungeon_mgr, main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/framework/core/enums.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/player/goods_enum.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_reward {
class reward_data;
}  // namespace ns_reward
namespace ns_record {
class record_info_mgr;
}  // namespace ns_record

namespace ns_dungeon {

// The fixed part of a dungeon's rules.
struct dungeon_rule_def {
  dungeon_enum::index dungeon = dungeon_enum::index::NONE;
  ns_goods::goods_enum::goods_type key = ns_goods::goods_enum::goods_type::NONE;
  // The goods a run pays (-1: none).
  int reward = -1;
  ns_popup::popup_enum::index overview = ns_popup::popup_enum::index::NONE;
  ns_popup::popup_enum::index result = ns_popup::popup_enum::index::NONE;
};

class util_dungeon_abstract {
 public:
  using number = lib_infinity_number::infinity_number;
  using goods_type = ns_goods::goods_enum::goods_type;

  virtual ~util_dungeon_abstract() = default;

  dungeon_enum::index dungeon_index() const { return def_.dungeon; }
  goods_type key_index() const { return def_.key; }

  // In this order: a main-stage boss fight under way refuses silently; a level below 1
  // (LV_NOT_SELECT), no scene or no row for it (STRANGE); the entry requirement (its own notice);
  // a locked level (LV_NOT_ENABLE); no key (the shop's shortage popup). Then the level becomes the
  // store's select_lv, the select, overview and result popups go, and the dungeon's scene is
  // entered (restarted in place when it is the current one). Notices only when in_is_show_error,
  // except a refused scene change (STRANGE, always). No key is taken here: the run takes it.
  bool do_enter(int in_lv, bool in_is_show_error) const;
  // Settles a finished run (clear or fail); false when no level is selected.
  virtual bool do_result() const = 0;
  // Unlocks in_lv in the store; false when it has no row or is unlocked already.
  bool add_next_lv(int in_lv) const { return add_item(in_lv); }

 protected:
  explicit util_dungeon_abstract(const dungeon_rule_def& in_def) : def_(in_def) {}

  // The level has a row the dungeon can be played on.
  virtual bool has_row(int in_lv) const = 0;
  // The dungeon is open to the player; shows its own notice when in_is_show_error. By default the
  // dungeon's main stage point.
  virtual bool check_requirement(bool in_is_show_error) const;

  // The dungeon's progress store.
  virtual int select_lv() const = 0;
  virtual void set_select_lv(int in_lv) const = 0;
  virtual bool is_unlocked(int in_lv) const = 0;
  virtual bool add_item(int in_lv) const = 0;
  virtual bool is_clear_game() const = 0;

  // Unlocks the next level after a cleared run (a top level unlocks nothing).
  void unlock_after_clear(int in_lv) const;

  const dungeon_rule_def def_;
};

// A dungeon that keeps its best run's reward and sweeps it.
class util_best_dungeon : public util_dungeon_abstract {
 public:
  int reward_index() const { return def_.reward; }

  // Unlocks the next level on a clear, pays the run (a failed run too) and keeps the best, asks
  // for an auto save; true whenever a level was selected.
  bool do_result() const override;
  // Grants the run's reward and keeps it as the best when bigger; false when there is none or the
  // grant is refused.
  bool take_reward() const;
  // The best run's reward times in_count; null below 1.
  std::shared_ptr<number> get_reward_best(int in_count) const;
  // Opens the sweep confirmation for in_count runs; REWARD_BEST_EMPTY without a best run.
  bool sweep_confirm(int in_count) const;
  // The confirmation's OK: in_params[0] is the count (an int).
  void onSweep(const logic::enums::obj_list& in_params) const;
  // Takes in_count keys ("dungeon_sweep"), pays in_count times the best run, whatever level is
  // selected, adds to the sweep record and shows the sweep popup. Unlocks nothing and keeps the
  // best. A refused grant gives the keys back.
  bool do_sweep(int in_count) const;

 protected:
  using util_dungeon_abstract::util_dungeon_abstract;

  // The run's reward from its kills; null when the kills are inconsistent.
  virtual std::shared_ptr<number> reward_current() const = 0;
  virtual number reward_best() const = 0;
  virtual void set_reward_best(const number& in_value) const = 0;
  // The play record a sweep counts into; none for the gate.
  virtual void add_sweep_record(std::int64_t in_count) const = 0;
  virtual bool show_sweep(const number* in_reward) const = 0;
};

class util_dwarf final : public util_best_dungeon {
 public:
  util_dwarf();

 protected:
  bool has_row(int in_lv) const override;
  // The quest "clear stage 1-10" done; otherwise "DUNGEON_ERROR_QUEST" with the quest's name.
  bool check_requirement(bool in_is_show_error) const override;
  int select_lv() const override;
  void set_select_lv(int in_lv) const override;
  bool is_unlocked(int in_lv) const override;
  bool add_item(int in_lv) const override;
  // Every dwarf of the level killed.
  bool is_clear_game() const override;
  std::shared_ptr<number> reward_current() const override;
  number reward_best() const override;
  void set_reward_best(const number& in_value) const override;
  void add_sweep_record(std::int64_t in_count) const override;
  bool show_sweep(const number* in_reward) const override;
};

class util_flame final : public util_best_dungeon {
 public:
  util_flame();

 protected:
  bool has_row(int in_lv) const override;
  int select_lv() const override;
  void set_select_lv(int in_lv) const override;
  bool is_unlocked(int in_lv) const override;
  bool add_item(int in_lv) const override;
  // The boss killed.
  bool is_clear_game() const override;
  std::shared_ptr<number> reward_current() const override;
  number reward_best() const override;
  void set_reward_best(const number& in_value) const override;
  void add_sweep_record(std::int64_t in_count) const override;
  bool show_sweep(const number* in_reward) const override;
};

// Works like the flame dungeon, but pays goods -1, which the wallet refuses: its best stays zero
// and every sweep is refused.
class util_gate final : public util_best_dungeon {
 public:
  util_gate();

 protected:
  bool has_row(int in_lv) const override;
  int select_lv() const override;
  void set_select_lv(int in_lv) const override;
  bool is_unlocked(int in_lv) const override;
  bool add_item(int in_lv) const override;
  // The boss killed.
  bool is_clear_game() const override;
  std::shared_ptr<number> reward_current() const override;
  number reward_best() const override;
  void set_reward_best(const number& in_value) const override;
  void add_sweep_record(std::int64_t) const override {}
  bool show_sweep(const number* in_reward) const override;
};

class util_vorun final : public util_dungeon_abstract {
 public:
  util_vorun();

  // Unlocks the next level and pays the level's pick keys when the vorun was killed; asks for an
  // auto save whenever a level was selected.
  bool do_result() const override;
  // The level's pick keys by lv mod 4: 1 five soldier keys, 2 five weapon keys, 3 five accessory
  // keys, 0 two trophy keys; null below 1 or for a level without a playable row.
  std::shared_ptr<ns_reward::reward_data> get_reward_data(int in_lv) const;
  // The vorun of the chapter theme lv mod 12; NONE below 1.
  ns_unit::monster::monster_enum::index get_monster_index(int in_lv) const;

 protected:
  // A row whose monster level is at least 1.
  bool has_row(int in_lv) const override;
  int select_lv() const override;
  void set_select_lv(int in_lv) const override;
  bool is_unlocked(int in_lv) const override;
  bool add_item(int in_lv) const override;
  // The vorun killed.
  bool is_clear_game() const override;
};

}  // namespace ns_dungeon
