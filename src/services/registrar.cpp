/*
 * Folders' contributions pile up in vectors here, and the install methods later replay them into
 * the registries in the order they were added. The adding calls touch no registry themselves;
 * add_table alone fills two lists, since a table's dispose also becomes a reset. Installing and
 * resetting are const and leave the lists as they were. Save kinds are held as plain pointers, so
 * the objects behind them must outlive the registrar's use.
 */
#include "src/services/registrar.h"

#include <utility>

#include "engine/resources/templates.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/callback_base.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_record.h"

namespace tenthwave {

void registrar::add_table(std::string in_filename, game_mgr::table_loader in_loader) {
  tables_.push_back({std::move(in_filename), std::move(in_loader)});
  // in_loader has been moved from by now, so dispose is read from the stored entry.
  const game_mgr::table_loader& added = tables_.back().loader;
  // reset_all calls each entry untested, and calling an empty std::function throws, so a table
  // without a dispose adds nothing.
  if (added.dispose) resets_.push_back(added.dispose);
}

void registrar::save_kind(save_kind_type in_kind, ns_save_data::save_data_interface* in_mine,
                          ns_save_data::save_data_interface* in_enemy) {
  save_kinds_.push_back({in_kind, in_mine, in_enemy});
}

void registrar::popup(const popup_row& in_row, std::function<void(engine::game_object&)> in_build) {
  popups_.push_back({in_row, std::move(in_build)});
}

void registrar::templates(std::function<void()> in_add) { templates_.push_back(std::move(in_add)); }

void registrar::scenes(std::function<void(engine::app&)> in_add) { scenes_.push_back(std::move(in_add)); }

void registrar::reset(std::function<void()> in_reset) { resets_.push_back(std::move(in_reset)); }

void registrar::install(engine::app& in_app) const {
  for (const auto& add : templates_) add();
  for (const popup_entry& p : popups_) {
    // A refused row gets no template either, so no builder is left under its path.
    if (ns_popup::util_popup_info::install(p.row)) {
      engine::templates::add(ns_popup::util_popup_info::template_path(p.row.index), p.build);
    }
  }
  for (const auto& add : scenes_) add(in_app);
  install_save_kinds();
  install_tables();
}

void registrar::install_popup_rows() const {
  for (const popup_entry& p : popups_) ns_popup::util_popup_info::install(p.row);
}

void registrar::install_tables() const {
  for (const table_entry& t : tables_) {
    game_mgr::instance().install_table(t.filename, t.loader);
  }
}

void registrar::install_save_kinds() const {
  using ns_save_data::save_data_mgr;
  for (const save_kind_entry& k : save_kinds_) {
    save_data_mgr::register_kind(k.kind, k.mine);
    if (k.enemy) save_data_mgr::register_enemy_kind(k.kind, k.enemy);
  }
  ns_save_data::util_record::install(record_parts_);
}

void registrar::reset_all() const {
  for (const auto& reset : resets_) reset();
}

}  // namespace tenthwave
