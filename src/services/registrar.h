// tenthwave::registrar: what the game's folders add to it. Each folder's registration
// (`<folder>_registration::add`) names its static tables, its save kinds, its object templates
// (popups by index, views, units, scenes) and the resets that put its singletons back to a new
// process's state, and plugs the folder into the rings below it through the doors: the owner of
// a reward type, a save kind's part of the brief record, a stat source, a listener of the hub's
// events. The composition root fills one registrar from every folder and installs it: tables
// into game_mgr's load order and save kinds into save_data_mgr's registry (both keep their fixed
// order whatever the order of the calls), templates into engine::templates, each door into the
// lower manager that asks it. The registrar stands in the services ring, so it names the model's
// doors by declaration only; the composition root hands them to their model owners. Test
// fixtures run its resets. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/services/app/popup/popup_enum.h"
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

namespace ns_custom::callback {
class CallbackBase;
}  // namespace ns_custom::callback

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
  // A listener of the hub's (or a lower manager's) events, subscribed when the registrar is
  // installed (its add_event, which subscribes once however often it is called).
  void listener(ns_custom::callback::CallbackBase& in_listener) { listeners_.push_back(&in_listener); }

  // Everything into its registry, in the order the folders added it. A table outside game_mgr's
  // list, or a popup row without index, folder or file or for an index with a written row, is a
  // programmer's mistake (a failed check), and skipped.
  void install(engine::app& in_app) const;
  void install_tables() const;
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
};

}  // namespace tenthwave
