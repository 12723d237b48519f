/*
 * Each update looks for an open failure dialog and moves a small state machine. lost_ lasts from
 * the first dialog until the game scene is current again with no dialog open, while shown_since_
 * times only the dialogs standing now. Probes answer later through a callback that sets
 * server_answers_, and a following update spends that flag on a single press, so another press
 * needs another good answer.
 */
#include "src/main/server_watch.h"

#include "engine/core/app.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/disconnect_popup.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/session.h"
#include "src/services/net/ui/relogin_popup.h"

namespace tenthwave {

namespace {

using index = ns_popup::popup_enum::index;

// The dialog that says the game lost its server, and what to call it; NONE when none is open.
index failure_dialog(const char*& out_kind) {
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(index::DISCONNECT)) {
    out_kind = "connection lost";
    return index::DISCONNECT;
  }
  if (popups.is_show(index::RELOGIN)) {
    out_kind = "unusable answer, relogin needed";
    return index::RELOGIN;
  }
  if (popups.is_show(index::SERVER_EXCEPTION)) {
    out_kind = "the server refuses this player (maintenance, ban or another login)";
    return index::SERVER_EXCEPTION;
  }
  return index::NONE;
}

}  // namespace

server_watch::~server_watch() {
  // A probe still under way has no one left to report to.
  if (probe_ != 0 && transport_) transport_->abort(probe_);
}

void server_watch::update() {
  const double now = app().unscaled_time();
  const char* kind = "";
  const index dialog = failure_dialog(kind);
  if (dialog == index::NONE) {
    shown_since_ = -1.0;
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    // A closed dialog alone does not end the loss: lost_ holds until the game scene is the current
    // one.
    if (lost_ && scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME) {
      lost_ = false;
      out_ << "server: back: relogged in, the campaign goes on\n";
      out_.flush();
    }
    return;
  }
  if (shown_since_ < 0.0) shown_since_ = now;
  // Said once per loss, even if one dialog gives way to another before the game is back.
  if (!lost_) {
    lost_ = true;
    out_ << "server: " << kind << " (" << ns_network::session::instance().last_reason() << ")"
         << (acts_for_player_ && dialog != index::SERVER_EXCEPTION ? "; relogin once it answers" : "") << '\n';
    out_.flush();
  }
  if (!acts_for_player_ || dialog == index::SERVER_EXCEPTION) return;
  // Both must hold. A dialog seen at 10.0 s and a probe answered at 10.3 s lead to a press at the
  // first update from 11.0 s on.
  if (server_answers_ && now - shown_since_ >= PRESS_AFTER_SEC) {
    server_answers_ = false;
    press_relogin();
    return;
  }
  if (now >= next_probe_) {
    next_probe_ = now + PROBE_EVERY_SEC;
    probe();
  }
}

void server_watch::probe() {
  // probe_ stays non-zero until the callback runs, so a slow answer holds back further probes
  // instead of piling them up.
  if (!transport_ || probe_ != 0 || conf::IP_MAIN.empty()) return;
  // The callback may run after this component is gone; the reference then gives null and the
  // answer is dropped.
  const engine::ref<server_watch> self(this);
  probe_ = transport_->post(conf::IP_MAIN + "/ip_get_req.php", {},
                            [self](engine::net::attempt_id, const engine::net::http_result& in_result) {
                              server_watch* watch = self.get();
                              if (!watch) return;
                              watch->probe_ = 0;
                              watch->server_answers_ = in_result.is_success();
                            });
}

void server_watch::press_relogin() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (auto* relogin = dynamic_cast<relogin_popup*>(popups.get_item(index::RELOGIN))) {
    relogin->onReloginClick();
    return;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  auto* lost = dynamic_cast<disconnect_popup*>(popups.get_item(index::DISCONNECT));
  if (lost && scenes && !scenes->is_current_scene_login()) {
    lost->onReloginClick();
    return;
  }
  // Reached when neither dialog can be pressed, as in the login scene. The dialog is closed here
  // because no button handler will do it.
  popups.hide(index::DISCONNECT, false);
  game_mgr::instance().relogin(false);
}

}  // namespace tenthwave
