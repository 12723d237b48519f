/*
 * Opens the SAVE_ING popup, starts the upload and closes itself.
 */
#include "src/services/net/ui/server_save_confirm.h"

#include <any>
#include <memory>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/save/save_data_mgr.h"

void server_save_confirm::onSaveClick() {
  if (did_click_) return;
  // save_ing changes its text only on the success event, so it is opened before the upload starts.
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::SAVE_ING, std::make_shared<std::vector<std::any>>());
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_to_server(false, true);
  hide(true);
}
