/*
 * Chooses between the store page, the store's review flow and the fallback popup, and keeps the
 * shown mark in game_info_mgr instead of in this object.
 */
#include "src/services/app/shell/review_mgr.h"

#include "engine/platform/application.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/framework/core/enums.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_review {

review_mgr& review_mgr::instance() {
  static review_mgr inst;
  return inst;
}

bool review_mgr::check_show_review_request(bool in_is_force, bool in_did_proper_stage_clear) {
  // Force skips both conditions: with the mark already set, a forced call still opens the page,
  // while an unforced one returns false even after a proper clear.
  if (in_is_force || (!game_info_mgr::instance().did_show_review_popup() && in_did_proper_stage_clear)) {
    return show_review_request(in_is_force);
  }
  return false;
}

bool review_mgr::show_review_request(bool in_is_force) {
  // A forced visit sets the mark too, so the automatic prompt will not follow later.
  game_info_mgr::instance().set_did_show_review_popup(true);
  if (in_is_force) {
    open_store_page();
    return true;
  }
  if (show_play_store_review()) return true;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::REVIEW_REQUEST, nullptr);
}

bool review_mgr::show_play_store_review() { return game_event_mgr::instance().dispatch_review_show(); }

bool review_mgr::show_app_store_review() { return false; }

bool review_mgr::open_store_page() const { return engine::application::open_url(logic::enums::URL_VORUN()); }

}  // namespace ns_review
