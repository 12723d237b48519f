// tenthwave::registrar: what the game's folders add to it. Each folder's registration
// (`<folder>_registration::add`) names its static tables, its save kinds, its object templates
// (popups by index, views, units, scenes) and the resets that put its singletons back to a new
// process's state, and plugs the folder into the rings below it through the doors: the owner of
// a reward type, a save kind's part of the brief record, a stat source, a listener of the hub's
// events, a side mode's scene's team makers and what it adds to its monsters, the tutorial's
// gate, the close of a back-key entry's owner, the namer of a kind of scenes, what the stage's
// drops ask the equipment, the newbie buff's stage pass. The composition root fills one registrar
// from every folder and installs it: tables into game_mgr's load order and save kinds into
// save_data_mgr's registry (both keep their fixed order whatever the order of the calls),
// templates into engine::templates, each door into the lower manager that asks it. The registrar
// stands in the services ring, so it names the model's doors by declaration only; the
// composition root hands them to their model owners. Test fixtures run its resets. Main thread
// only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/scene/scene_namer.h"
#include "src/services/app/shell/back_key_handler.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/services/game/game_mgr.h"
#include "src/services/save/save_data_enum.h"

namespace engine {
class app;
class game_object;
}  // namespace engine

namespace ns_save_data {
class save_data_interface;
class record_part;
}  // namespace ns_save_data

namespace ns_reward {
class reward_taker;
}  // namespace ns_reward

namespace ns_global_buff {
class stat_source;
}  // namespace ns_global_buff

namespace ns_unit::hero {
class hero_kit;
}  // namespace ns_unit::hero

namespace ns_custom::callback {
class CallbackBase;
}  // namespace ns_custom::callback

namespace ns_team {
class scene_team_maker;
}  // namespace ns_team

namespace ns_unit::monster {
class scene_monster_rule;
}  // namespace ns_unit::monster

namespace ns_tutorial {
class tutorial_gate;
}  // namespace ns_tutorial

namespace ns_stage {
class equipment_drop_source;
class stage_pass_source;
}  // namespace ns_stage

namespace tenthwave {

class registrar {
 public:
  using save_kind_type = ns_save_data::save_data_enum::type;
  using popup_index = ns_popup::popup_enum::index;
  using popup_row = ns_popup::util_popup_info::row;

  struct table_entry {
    std::string filename;
    game_mgr::table_loader loader;
  };
  struct save_kind_entry {
    save_kind_type kind = save_kind_type::NONE;
    ns_save_data::save_data_interface* mine = nullptr;
    ns_save_data::save_data_interface* enemy = nullptr;  // the loaded opponent's copy, where the kind has one
  };
  struct popup_entry {
    popup_row row;
    std::function<void(engine::game_object&)> build;
  };

  // A static table's loader (its load_data, dispose and, when it has one, reset_str). Its reset
  // empties the table.
  template <class Table>
  void table(Table& in_table) {
    add_table(in_table.filename(), game_mgr::make_loader(in_table));
  }
  void add_table(std::string in_filename, game_mgr::table_loader in_loader);
  void save_kind(save_kind_type in_kind, ns_save_data::save_data_interface* in_mine,
                 ns_save_data::save_data_interface* in_enemy = nullptr);
  // A built popup, named here alone: its registry row (index, folder, file, layer, flags; its
  // texts are the program's own) and its template's builder, added under the row's path
  // ("prefab/popup/{folder}/{file}").
  void popup(const popup_row& in_row, std::function<void(engine::game_object&)> in_build);
  // A function that adds object templates of other kinds (views, units, skill objects).
  void templates(std::function<void()> in_add);
  // The scenes' builders.
  void scenes(std::function<void(engine::app&)> in_add);
  // One singleton (or a folder's set) back to the state of a new process.
  void reset(std::function<void()> in_reset);

  // The doors. Each names an object that lives for the process (a folder's singleton).
  // The owner of one reward type (the taker says which), with its things' names and pictures.
  void reward_taker(ns_reward::reward_taker& in_taker) { reward_takers_.push_back(&in_taker); }
  // One save kind's part of the brief record read from a save text and of the recency test.
  void record_part(ns_save_data::record_part& in_part) { record_parts_.push_back(&in_part); }
  // A source of what a folder adds to team-wide and hero stats (the source says its place in the
  // fixed order).
  void stat_source(ns_global_buff::stat_source& in_source) { stat_sources_.push_back(&in_source); }
  // A listener of the hub's (or a lower manager's) events, subscribed when the composition root
  // connects the doors (its add_event, which subscribes once however often it is called).
  void listener(ns_custom::callback::CallbackBase& in_listener) { listeners_.push_back(&in_listener); }
  // How one side of a side mode's battle scene is lined up (the maker says its scene and side).
  void scene_team_maker(ns_team::scene_team_maker& in_maker) { scene_team_makers_.push_back(&in_maker); }
  // What a side mode's battle scene adds to the monsters fought in it (the rule says its scene).
  void scene_monster_rule(ns_unit::monster::scene_monster_rule& in_rule) { scene_monster_rules_.push_back(&in_rule); }
  // What a side's hero takes into a scene and what those pieces make of it (one folder answers).
  void hero_kit(ns_unit::hero::hero_kit& in_kit) { hero_kits_.push_back(&in_kit); }
  // What the services ask the tutorial (one gate).
  void tutorial_gate(ns_tutorial::tutorial_gate& in_gate) { tutorial_gates_.push_back(&in_gate); }
  // What the back key does to a screen entry of one type: its owner's close.
  void back_key(ns_input_checker::esc_input_enum::type in_type, std::function<bool()> in_close) {
    back_keys_.push_back({in_type, std::move(in_close)});
  }
  // What the stage's drops ask the equipment (one source).
  void equipment_drop_source(ns_stage::equipment_drop_source& in_source) {
    equipment_drop_sources_.push_back(&in_source);
  }
  // How far a first clear moves the player on (one source).
  void stage_pass_source(ns_stage::stage_pass_source& in_source) { stage_pass_sources_.push_back(&in_source); }
  // The names of the scenes of one kind (dungeon, PvP, raid), from the feature that plays them.
  void scene_namer(ns_scene::scene_enum::type in_type,
                   std::function<std::string(ns_scene::scene_enum::index)> in_name) {
    scene_namers_.push_back({in_type, std::move(in_name)});
  }

  // Everything into its registry, in the order the folders added it. A table outside game_mgr's
  // list, or a popup row without index, folder or file or for an index with a written row, is a
  // programmer's mistake (a failed check), and skipped.
  void install(engine::app& in_app) const;
  void install_tables() const;
  // The save kinds, and the kinds' parts of the brief record.
  void install_save_kinds() const;
  // The popup rows alone, without their templates.
  void install_popup_rows() const;
  // Every reset, in the order the folders added them.
  void reset_all() const;

  const std::vector<table_entry>& tables() const { return tables_; }
  const std::vector<save_kind_entry>& save_kinds() const { return save_kinds_; }
  const std::vector<popup_entry>& popups() const { return popups_; }
  const std::vector<ns_reward::reward_taker*>& reward_takers() const { return reward_takers_; }
  const std::vector<ns_save_data::record_part*>& record_parts() const { return record_parts_; }
  const std::vector<ns_global_buff::stat_source*>& stat_sources() const { return stat_sources_; }
  const std::vector<ns_custom::callback::CallbackBase*>& listeners() const { return listeners_; }
  const std::vector<ns_team::scene_team_maker*>& scene_team_makers() const { return scene_team_makers_; }
  const std::vector<ns_unit::monster::scene_monster_rule*>& scene_monster_rules() const { return scene_monster_rules_; }
  const std::vector<ns_unit::hero::hero_kit*>& hero_kits() const { return hero_kits_; }
  const std::vector<ns_tutorial::tutorial_gate*>& tutorial_gates() const { return tutorial_gates_; }
  const std::vector<ns_input_checker::back_key_handler>& back_keys() const { return back_keys_; }
  const std::vector<ns_scene::scene_namer>& scene_namers() const { return scene_namers_; }
  const std::vector<ns_stage::equipment_drop_source*>& equipment_drop_sources() const {
    return equipment_drop_sources_;
  }
  const std::vector<ns_stage::stage_pass_source*>& stage_pass_sources() const { return stage_pass_sources_; }

 private:
  std::vector<table_entry> tables_;
  std::vector<save_kind_entry> save_kinds_;
  std::vector<popup_entry> popups_;
  std::vector<std::function<void()>> templates_;
  std::vector<std::function<void(engine::app&)>> scenes_;
  std::vector<std::function<void()>> resets_;
  std::vector<ns_reward::reward_taker*> reward_takers_;
  std::vector<ns_save_data::record_part*> record_parts_;
  std::vector<ns_global_buff::stat_source*> stat_sources_;
  std::vector<ns_custom::callback::CallbackBase*> listeners_;
  std::vector<ns_team::scene_team_maker*> scene_team_makers_;
  std::vector<ns_unit::monster::scene_monster_rule*> scene_monster_rules_;
  std::vector<ns_unit::hero::hero_kit*> hero_kits_;
  std::vector<ns_tutorial::tutorial_gate*> tutorial_gates_;
  std::vector<ns_input_checker::back_key_handler> back_keys_;
  std::vector<ns_scene::scene_namer> scene_namers_;
  std::vector<ns_stage::equipment_drop_source*> equipment_drop_sources_;
  std::vector<ns_stage::stage_pass_source*> stage_pass_sources_;
};

}  // namespace tenthwave
