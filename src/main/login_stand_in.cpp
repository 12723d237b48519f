#include "src/main/login_stand_in.h"

#include <utility>

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/ui/attendance_manage.h"
#include "src/features/attendance/ui/newbie_page.h"
#include "src/features/attendance/ui/normal_page.h"
#include "src/features/login/scene_login.h"
#include "src/features/offline_reward/ui/offline_mode_result.h"
#include "src/features/pvp/ui/result/pvp_basic_result.h"
#include "src/features/raid/ui/result/raid_nightcat_result.h"
#include "src/features/story/ui/story_viewer.h"
#include "src/services/net/ui/nickname_make_popup.h"
#include "src/services/net/ui/server_load_confirm.h"
#include "src/services/net/ui/service_terms_popup.h"

namespace tenthwave {

namespace {

using popup = ns_popup::popup_enum::index;

ns_scene_login::scene_login* login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || scenes->current_scene_index() != ns_scene::scene_enum::index::LOGIN) return nullptr;
  return ns_scene_login::scene_login::instance();
}

// The attendance popup that opened by itself on entering the game: the day its tab offers is
// taken with that day's own button; once nothing is left to take there it is closed (part of the
// same act, no line of its own). Empty when nothing was done.
std::string answer_attendance() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  namespace manage = ns_attendance::manage;
  auto* p = dynamic_cast<manage::attendance_manage*>(popups.get_item(popup::ATTENDANCE_MANAGE));
  if (!p || !popups.is_show(popup::ATTENDANCE_MANAGE) || p->did_click() || !p->is_from_server() || !p->part()) {
    return {};
  }
  // A take on its way: its answer redraws the days first.
  const auto* client = lib_network::http_connect_best::instance();
  using ns_network::packet_enum;
  if (!client || client->is_exist(packet_enum::ATTENDANCE_TAKE_REQ) ||
      client->is_exist(packet_enum::ATTENDANCE_NEWBIE_TAKE_REQ)) {
    return {};
  }
  using state = manage::slot::state;
  const auto takable = [](const manage::slot* in_slot) {
    return in_slot && in_slot->current_state() == state::RECEIVE_ENABLE;
  };
  const auto tab = p->part()->current_type();
  const ns_attendance::attendance_mgr& mgr = ns_attendance::attendance_mgr::instance();
  if (auto* page = dynamic_cast<manage::normal::part_normal*>(p->part()->get_part(tab)); page && page->get_list()) {
    manage::normal::list* cells = page->get_list();
    for (const auto& data : *cells->data_items()) {
      manage::normal::item* cell = cells->get_item_using_data(data);
      if (!cell || !takable(cell->get_slot()) || mgr.did_receive_today_normal()) continue;
      cell->onTakeClick();
      return "takes attendance day " + std::to_string(data->attendance_data->day());
    }
  }
  if (auto* page = dynamic_cast<manage::newbie::part_newbie*>(p->part()->get_part(tab)); page && page->get_list()) {
    for (const auto& day : page->get_list()->items) {
      if (!day || !takable(day->get_slot()) || mgr.did_receive_today_newbie()) continue;
      day->onClick();
      return "takes newbie attendance day " + std::to_string(day->attendance_data()->day());
    }
  }
  p->onCloseClick();
  return {};
}

}  // namespace

std::string login_stand_in::nickname_for(const std::string& in_uid, int in_try) {
  std::string digits = in_uid.size() > 8 ? in_uid.substr(in_uid.size() - 8) : in_uid;
  std::string name = "Player" + digits;
  if (in_try > 0) name += "_" + std::to_string(in_try);
  return name;
}

void login_stand_in::note(const std::string& in_line) {
  out_ << "player: " << in_line << '\n';
  out_.flush();
}

void login_stand_in::update() {
  if (return_held_) {
    // A key press is one frame long: released the frame after.
    engine::input::release_key(engine::key::enter);
    return_held_ = false;
    return;
  }
  if (!acts_for_player_) return;
  const double now = app().unscaled_time();
  if (now < next_act_) return;
  if (act()) next_act_ = now + ACT_EVERY_SEC;
}

bool login_stand_in::act() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (auto* terms = dynamic_cast<ns_service_terms::service_terms_popup*>(popups.get_item(popup::SERVICE_TERMS));
      terms && popups.is_show(popup::SERVICE_TERMS) && !terms->did_click()) {
    if (terms->service_terms() && !terms->service_terms()->is_agree()) terms->service_terms()->onAgreeClick();
    if (terms->personal_info() && !terms->personal_info()->is_agree()) terms->personal_info()->onAgreeClick();
    note("agrees to the service terms");
    terms->onConfirmClick();
    return true;
  }
  if (auto* nickname = dynamic_cast<ns_account::nickname_make_popup*>(popups.get_item(popup::NICKNAME_MAKE));
      nickname && popups.is_show(popup::NICKNAME_MAKE) && !nickname->did_click() && nickname->input()) {
    const std::string name = nickname_for(game_info_mgr::instance().uid(), nickname_tries_++);
    nickname->input()->set_text(name);
    note("chooses the nickname " + name);
    nickname->onConfirmClick();
    return true;
  }
  if (auto* viewer = dynamic_cast<ns_story::story_viewer*>(popups.get_item(popup::STORY_VIEWER));
      viewer && popups.is_show(popup::STORY_VIEWER) && !viewer->did_click() && viewer->story()) {
    if (viewer->story()->page_count() > 1 && !viewer->story()->is_last_page()) {
      note("reads story page " + std::to_string(viewer->story()->current_index() + 1));
      viewer->onNextClick();
    } else {
      note("starts after the story");
      viewer->onStartClick();
    }
    return true;
  }
  // The server holds a copy the login will not pass over: loading it is the only way on (the
  // other buttons quit or write to support).
  if (auto* confirm = dynamic_cast<server_load_confirm*>(popups.get_item(popup::SERVER_LOAD_CONFIRM));
      confirm && popups.is_show(popup::SERVER_LOAD_CONFIRM)) {
    note("takes the server copy");
    confirm->onServerClick();
    return true;
  }
  if (const std::string took = answer_attendance(); !took.empty()) {
    note(took);
    return true;
  }
  // The rewards of the time away, offered on entering the game: taken as they are.
  if (auto* offline = dynamic_cast<ns_offline_mode::result::offline_mode_result*>(
          popups.get_item(popup::OFFLINE_MODE_RESULT));
      offline && popups.is_show(popup::OFFLINE_MODE_RESULT) && !offline->did_click()) {
    note("takes the offline reward");
    offline->onConfirmClick();
    return true;
  }
  // The PvP results that open by themselves: the battle reported on entering the game (its
  // confirm goes on to the campaign), and the ended season's and day's standings.
  if (auto* result = dynamic_cast<ns_pvp_basic::result::pvp_basic_result*>(popups.get_item(popup::PVP_BASIC_RESULT));
      result && popups.is_show(popup::PVP_BASIC_RESULT) && !result->did_click()) {
    note("confirms the PvP battle result");
    result->onConfirmClick();
    return true;
  }
  for (const auto& [index, line] : {std::pair{popup::PVP_BASIC_SEASON_RESULT, "closes the PvP season result"},
                                    std::pair{popup::PVP_BASIC_DAILY_RESULT, "closes the PvP daily result"}}) {
    ns_popup::popup* period = popups.get_item(index);
    if (!period || !popups.is_show(index) || period->did_click()) continue;
    note(line);
    period->onCloseClick();
    return true;
  }
  // The seasonal event's overview opens by itself on entering the game while the event runs.
  if (auto* overview = popups.get_item(popup::EVENT_OVERVIEW_SANTA_SLIME2);
      overview && overview->state() == ns_popup::popup_enum::state::NORMAL) {
    note("closes the santa_slime2 event overview");
    overview->onCloseClick();
    return true;
  }
  // The raid's results open by themselves: a battle's at its end (back to the campaign), an ended
  // season's on entering the game (closed; its reward waits in the mailbox).
  if (auto* result = dynamic_cast<ns_raid_nightcat::result::raid_nightcat_result*>(
          popups.get_item(popup::RAID_NIGHTCAT_RESULT));
      result && result->state() == ns_popup::popup_enum::state::NORMAL && !result->did_click()) {
    note("leaves the raid result (" + (result->txt_score_total() ? result->txt_score_total()->get_text() : "") + ", " +
         (result->txt_rank() ? result->txt_rank()->get_text() : "") + ")");
    result->onWorldMapClick();
    return true;
  }
  if (auto* period = popups.get_item(popup::RAID_NIGHTCAT_RESULT_PERIOD);
      period && period->state() == ns_popup::popup_enum::state::NORMAL && !period->did_click()) {
    note("closes the raid season result");
    period->onCloseClick();
    return true;
  }
  ns_scene_login::scene_login* login = login_scene();
  if (login && login->get_brain() && login->get_brain()->is_input_ready_state()) {
    note("touches to start");
    engine::input::press_key(engine::key::enter);
    return_held_ = true;
    return true;
  }
  return false;
}

}  // namespace tenthwave
