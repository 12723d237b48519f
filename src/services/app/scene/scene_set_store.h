// ns_scene::scene_set_store<Set>: the loadouts one side keeps per battle scene: for every battle
// scene of the scene table (GAME, the dungeons, PVP_BASIC, the raid), in index order, its
// numbered sets (two in PVP_BASIC, one elsewhere) and which of them is current. Each set is a
// Set made as Set(scene, set index); what a set holds (equipment, skills, a berserker form, a
// party) is the Set's own. A negative set index always means the scene's current set. The base
// of each loadout store (equipment, skills, berserker forms, parties); main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "src/services/app/scene/scene_index_comparer.h"
#include "src/services/app/scene/util_scene_info.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/team_enum.h"

namespace ns_scene {

template <class Set>
class scene_set_store {
 public:
  using index = scene_enum::index;
  using team_type = ns_team::team_enum::team_type;
  using set_ptr = std::shared_ptr<Set>;

  struct scene_sets {
    data_struct<int, set_ptr> items;
    int current_set_index = 0;
  };

  static int get_set_count(index in_scene_index) { return in_scene_index == index::PVP_BASIC ? 2 : 1; }

  // Every battle scene again with fresh sets, current set 0 (a new store).
  void init() {
    items_.init();
    for (index scene : battle_scene_list()) items_.add(scene, make_scene(scene));
  }
  // The battle scenes of the scene table in index order.
  static std::vector<index> battle_scene_list() {
    std::vector<index> out;
    const util_scene_info scenes;
    for (int i = 0; i < static_cast<int>(index::END); ++i) {
      const auto scene = static_cast<index>(i);
      auto row = scenes.get_item(scene);
      if (row && is_battle_type(row->type())) out.push_back(scene);
    }
    return out;
  }
  // A scene's fresh sets (get_set_count of them, numbered from 0), current set 0.
  static std::shared_ptr<scene_sets> make_scene(index in_scene_index) {
    auto record = std::make_shared<scene_sets>();
    for (int set = 0; set < get_set_count(in_scene_index); ++set) {
      record->items.add(set, std::make_shared<Set>(in_scene_index, set));
    }
    return record;
  }

  // Null for NONE or a scene without sets.
  scene_sets* get_scene(index in_scene_index) const {
    if (in_scene_index == index::NONE) return nullptr;
    return items_.get_item(in_scene_index).get();
  }
  // The set; a negative set is the scene's current one. Null when the scene or set is missing.
  Set* get_set(index in_scene_index, int in_set_index) const {
    scene_sets* record = get_scene(in_scene_index);
    if (!record) return nullptr;
    const int set = in_set_index < 0 ? record->current_set_index : in_set_index;
    return set < 0 ? nullptr : record->items.get_item(set).get();
  }
  // False for a missing scene; a set that does not exist leaves the current one.
  bool set_current_set_index(index in_scene_index, int in_set_index) {
    scene_sets* record = get_scene(in_scene_index);
    if (!record) return false;
    if (in_set_index >= 0 && record->items.has_item(in_set_index)) record->current_set_index = in_set_index;
    return true;
  }
  const std::vector<index>& index_list() const { return items_.index_list(); }
  team_type team() const { return team_; }

 protected:
  explicit scene_set_store(team_type in_team) : team_(in_team) { init(); }

  // No scene at all (a load then puts the saved ones).
  void clear_scenes() { items_.init(); }

  // A loaded store's scenes put in place of this one's, made fit to the battle scenes: each
  // battle scene gets exactly its get_set_count sets and a current set that exists; a scene that
  // is not a battle scene (any more) is kept as it was saved; a battle scene missing from the save
  // is made fresh. in_make_set(scene, set, saved set or null, changed) makes a live set from its
  // saved form (a fresh one for null). True when the saved form had to change (the caller saves
  // the repaired store again).
  template <class Saved, class MakeSet>
  bool put_loaded_scenes(const Saved& in_loaded, MakeSet&& in_make_set) {
    const std::vector<index> battle_scenes = battle_scene_list();
    bool changed = false;
    clear_scenes();
    for (index scene : in_loaded.items.index_list()) {
      const auto saved = in_loaded.items.get_item(scene);
      if (!saved) {
        changed = true;
        continue;
      }
      auto record = std::make_shared<scene_sets>();
      if (std::find(battle_scenes.begin(), battle_scenes.end(), scene) == battle_scenes.end()) {
        // Not a battle scene (any more): kept as it was saved.
        bool ignored = false;
        for (int key : saved->items.index_list()) {
          if (const auto set = saved->items.get_item(key)) record->items.add(key, in_make_set(scene, key, set.get(), ignored));
        }
        record->current_set_index = saved->current_set_index;
      } else {
        const int count = get_set_count(scene);
        for (int set = 0; set < count; ++set) {
          const auto saved_set = saved->items.get_item(set);
          if (!saved_set) changed = true;
          record->items.add(set, in_make_set(scene, set, saved_set.get(), changed));
        }
        for (int key : saved->items.index_list()) {
          if (key < 0 || key >= count) changed = true;
        }
        const int current = saved->current_set_index;
        record->current_set_index = current >= 0 && current < count ? current : 0;
        if (record->current_set_index != current) changed = true;
      }
      put_scene(scene, std::move(record));
    }
    for (index scene : battle_scenes) {
      if (get_scene(scene)) continue;
      put_scene(scene, make_scene(scene));
      changed = true;
    }
    return changed;
  }
  // A scene's sets, replacing what it had (in its place) or after the others; false for null.
  bool put_scene(index in_scene_index, std::shared_ptr<scene_sets> in_sets) {
    return items_.add(in_scene_index, std::move(in_sets));
  }

 private:
  static bool is_battle_type(scene_enum::type in_type) {
    using type = scene_enum::type;
    return in_type == type::GAME || in_type == type::DUNGEON || in_type == type::PVP || in_type == type::RAID;
  }

  team_type team_ = team_type::NONE;
  data_struct<index, std::shared_ptr<scene_sets>, scene_index_comparer::hash, scene_index_comparer> items_;
};

}  // namespace ns_scene
