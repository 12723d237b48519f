/*
 * Runs the application-wide services through one shared instance: static data tables, relogin and
 * quit, support mail, a few popups, frame timing and clocks. Table loaders are installed by file
 * name into slots indexed by the table enum; load_json_data then runs them once and records each
 * answer, so loaders need to be in place before that call. The server clock is a stored pair, the
 * server's ticks and the monotonic moment they were taken, to which current_time adds the time
 * passed since. That pair counts only while the session is online and the use flag is set.
 */
#include "src/services/game/game_mgr.h"

#include <ctime>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/check.h"
#include "engine/net/form.h"
#include "engine/platform/application.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/log_mgr.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

game_mgr& game_mgr::instance() {
  static game_mgr mgr;
  return mgr;
}

game_mgr::game_mgr() { init(); }

// The -1 in server_ticks_at_answer_ makes current_time answer -1. steady_at_answer_ needs no
// reset, as it is only read once those ticks are non-negative.
void game_mgr::init() {
  server_time_offset_e_ = -1;
  use_server_time_offset_e_ = false;
  server_ticks_at_answer_ = -1;
}

void game_mgr::reset_state() {
  time_elapsed_origin_ = 0.0f;
  last_action_time_ = 0.0f;
  did_quit_ = false;
  // Clearing this flag lets the next load_json_data run the installed loaders again.
  did_load_json_data_ = false;
  loaded_ = {};
  clock = {};
  init();
}

void game_mgr::reset_for_test() {
  reset_state();
  loaders_ = {};
}

// --- tables ---

game_mgr::table_loader* game_mgr::loader_of(std::string_view in_filename) {
  // A known file gives its enum value as the slot index: "data/hero" is HERO, so loaders_[9]. END
  // has no file, so the index stays inside the array.
  const std::optional<table> t = TABLE_FILES.value(in_filename);
  return t ? &loaders_[static_cast<std::size_t>(*t)] : nullptr;
}

const game_mgr::table_loader* game_mgr::loader_of(std::string_view in_filename) const {
  // The cast only reuses the lookup above, which modifies nothing; the result goes back to const
  // callers as a pointer to const.
  return const_cast<game_mgr*>(this)->loader_of(in_filename);
}

bool game_mgr::has_table(std::string_view in_filename) const {
  const table_loader* l = loader_of(in_filename);
  // Every listed file has a slot from the start, so a set load_data is what marks a table as
  // installed.
  return l && l->load_data;
}

// Installing a file again replaces its earlier loader. After load_json_data has run, a new loader
// is used by table_rows and reset_str at once, but its load_data waits for a load after
// reset_state.
bool game_mgr::install_table(std::string_view in_filename, table_loader in_loader) {
  table_loader* slot = loader_of(in_filename);
  if (!TW_CHECK(slot != nullptr,
                std::string(TAG) + ": install_table : not a table of the load order : " + std::string(in_filename))) {
    return false;
  }
  *slot = std::move(in_loader);
  return true;
}

bool game_mgr::did_load_table(std::string_view in_filename) const {
  const std::optional<table> t = TABLE_FILES.value(in_filename);
  // loaded_ has LOAD_COUNT entries, 0 to 39, while GAME_OBJ is 40. Without the bound, asking for
  // "data/game_obj" would read past the end.
  return t && static_cast<int>(*t) < LOAD_COUNT && loaded_[static_cast<std::size_t>(*t)];
}

int game_mgr::table_rows(std::string_view in_filename) const {
  const table_loader* l = loader_of(in_filename);
  return l && l->rows ? l->rows() : -1;
}

bool game_mgr::load_json_data() {
  if (did_load_json_data_) return true;
  // The index order is the load order, so renumbering the table enum changes which rows exist when
  // a later table is built. The loop ends before GAME_OBJ.
  for (std::size_t i = 0; i < loaded_.size(); ++i) {
    // A slot without a loader is skipped with no error line, and its entry stays false.
    if (!loaders_[i].load_data) continue;
    loaded_[i] = loaders_[i].load_data();
    if (!loaded_[i]) {
      log_mgr::instance().log_error(TAG, "table not loaded : " + std::string(file_of(static_cast<table>(i))));
    }
  }
  // Dropping waits until every load is finished, because later tables may read these rows. It
  // leaves loaded_ alone, so did_load_table still answers true for a dropped table that loaded.
  for (table t : DROPPED_TABLES) {
    const table_loader& l = loaders_[static_cast<std::size_t>(t)];
    if (l.dispose) l.dispose();
  }
  // Set even when some tables failed, so a second call does not retry them.
  did_load_json_data_ = true;
  return true;
}

bool game_mgr::reset_str() {
  // The loaders' own answers are ignored. Tables come before the event below, so its listeners run
  // after the table texts are re-read.
  for (table t : RESET_STR_TABLES) {
    const table_loader& l = loaders_[static_cast<std::size_t>(t)];
    if (l.reset_str) l.reset_str();
  }
  // The stores' product texts and the mail texts are made again by their features.
  game_event_mgr::instance().dispatch_str_reset();
  return true;
}

// --- relogin, quit, memory, frame rate ---

bool game_mgr::relogin(bool in_need_reset) {
  game_info_mgr::instance().set_is_pause(false);
  ns_network::session::instance().reset();
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->reset();
  if (in_need_reset) {
    if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->reset_all();
    // The chat drops its messages and rankings.
    game_event_mgr::instance().dispatch_relogin_reset();
  }
  // Answers false both when there is no scene manager and when the change is refused, which lets
  // the caller move on to its next choice.
  const auto change = [](ns_scene::scene_enum::index in_scene) {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->change_scene(in_scene, true, true, true, false);
  };
  if (change(ns_scene::scene_enum::index::LOGIN) || change(ns_scene::scene_enum::index::DATA_LOAD)) return true;
  // This is false if quit was already requested, and relogin then returns false too.
  return quit();
}

bool game_mgr::quit() {
  if (did_quit_) return false;
  // Set before the engine call, so a quit requested again while the engine shuts down returns
  // false.
  did_quit_ = true;
  engine::application::quit();
  return true;
}

bool game_mgr::gc_collect(bool in_is_direct) {
  if (in_is_direct) {
    onGcCollect(nullptr);
    return true;
  }
  ns_timer::timer* t = ns_timer::timer::instance();
  // Without a timer nothing is scheduled, and the caller learns it from the false.
  if (!t) return false;
  return t->start_using_sec(
      ns_timer::timer_enum::type::GC_COLLECT_CHECK, 1.0f, true,
      [](const obj_list& l) { game_mgr::instance().onGcCollect(l); }, nullptr, true);
}

void game_mgr::onGcCollect(const obj_list&) {
  // Memory is released as objects go; what is left to do is dropping unreferenced assets.
  ns_loader::resource_loader::unload_unused_assets();
}

bool game_mgr::refresh_framerate() {
  // Both settings are read only at this moment, so a later change to either needs another call to
  // reach the engine.
  const bool slow = game_info_mgr::instance().use_low_spec() || game_info_mgr::instance().is_sleep_mode();
  if (engine::app* a = engine::app::current()) a->set_target_frame_rate(slow ? 30 : 60);
  return true;
}

// --- frame clock ---

bool game_mgr::time_udpate() {
  engine::app* a = engine::app::current();
  // Without an app the previous frame's value stays in place.
  if (!a) return true;
  const float scale = a->time_scale();
  if (scale > 0.0f) {
    // Dividing takes the time scale back out: a delta of 0.032 at scale 2 gives 0.016. At scale 0
    // the division is impossible, hence the branch below.
    time_elapsed_origin_ = a->delta_time() / scale;
  } else {
    // An unset target frame rate means the engine's default of 60.
    const int fps = a->target_frame_rate() > 0 ? a->target_frame_rate() : 60;
    time_elapsed_origin_ = 1.0f / static_cast<float>(fps);
  }
  return true;
}

float game_mgr::time_elapsed() const {
  engine::app* a = engine::app::current();
  return a ? a->delta_time() : 0.0f;
}

float game_mgr::time_elapsed_network() const {
  engine::app* a = engine::app::current();
  return a ? a->unscaled_delta_time() : 0.0f;
}

double game_mgr::real_time() const {
  engine::app* a = engine::app::current();
  return a ? a->unscaled_time() : 0.0;
}

bool game_mgr::check_action_time() {
  const float now_sec = static_cast<float>(real_time());
  // A refused call leaves last_action_time_ alone, so repeated taps do not extend the wait: after
  // one accepted at 10.0 s, 10.15 is refused and 10.25 accepted. As the field starts at 0, calls
  // in the first 0.2 s of real time are refused, and so are all calls without an app, where
  // real_time is 0.
  if (now_sec - last_action_time_ < ACTION_INTERVAL_SEC) return false;
  last_action_time_ = now_sec;
  return true;
}

// --- wall clocks ---

std::chrono::system_clock::time_point game_mgr::now() const {
  return clock.now ? clock.now() : std::chrono::system_clock::now();
}

std::int64_t game_mgr::client_time_utc() const {
  const auto since_epoch = now().time_since_epoch();
  // The ratio 1/10000000 is one 100 ns tick. One second after the Unix epoch gives
  // 621355968000000000 + 10000000 = 621355968010000000.
  return TICKS_AT_UNIX_EPOCH +
         std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(since_epoch).count();
}

std::int64_t game_mgr::client_time() const {
  const auto t = now();
  std::int64_t offset_sec = 0;
  if (clock.local_utc_offset_sec) {
    offset_sec = clock.local_utc_offset_sec(t);
  } else {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // tm_gmtoff includes daylight saving at that moment. If the conversion fails the offset stays
    // 0 and the result is UTC.
    if (localtime_r(&tt, &local)) offset_sec = local.tm_gmtoff;
  }
  // For a zone nine hours ahead, 32400 s adds 324000000000 ticks.
  return client_time_utc() + offset_sec * TICKS_PER_SEC;
}

bool game_mgr::use_server_time_offset() const {
  // Going offline only hides the stored server time; nothing here clears it, so it counts again
  // once the session is back online.
  if (!ns_network::session::instance().is_online(false)) return false;
  return use_server_time_offset_e_;
}

bool game_mgr::set_server_time_sec(std::int64_t in_server_sec) {
  // Beyond this the ticks would overflow.
  if (in_server_sec <= 0 || in_server_sec > INT64_MAX / TICKS_PER_SEC) return false;
  // No epoch shift is added, so the seconds must count from 0001-01-01 like client_time_utc:
  // 62135596800 is 1970-01-01 and becomes 621355968000000000 ticks.
  server_ticks_at_answer_ = in_server_sec * TICKS_PER_SEC;
  // Must be taken together with the ticks above, since current_time measures elapsed time from
  // this moment.
  steady_at_answer_ = steady_now();
  // The offset against the device's UTC clock, for what reads it; the server clock itself runs
  // on the monotonic clock from the answer.
  server_time_offset_e_ = server_ticks_at_answer_ - client_time_utc();
  use_server_time_offset_e_ = true;
  return true;
}

// Leaves the use flag as it is: current_time keeps answering -1 until
// set_use_server_time_offset(true) or a valid server answer turns it on.
void game_mgr::set_server_time_offset(std::int64_t in_value) {
  server_time_offset_e_ = in_value;
  server_ticks_at_answer_ = client_time_utc() + in_value;
  steady_at_answer_ = steady_now();
}

std::chrono::steady_clock::time_point game_mgr::steady_now() const {
  return clock.steady_now ? clock.steady_now() : std::chrono::steady_clock::now();
}

std::int64_t game_mgr::current_time() const {
  if (!use_server_time_offset() || server_ticks_at_answer_ < 0) return -1;
  const auto since = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                         steady_now() - steady_at_answer_)
                         .count();
  // 2.5 s after the answer this adds 25000000 ticks.
  return server_ticks_at_answer_ + since;
}

std::int64_t game_mgr::current_time_sec() const {
  if (!use_server_time_offset()) return -1;
  return current_time() / TICKS_PER_SEC;
}

// --- mail and report ---

std::string game_mgr::escape_url(std::string_view in_url) { return engine::net::percent_encode(in_url); }

// Builds plain text with real line breaks; open_mail encodes it afterwards. A null in_report_uid
// leaves out the report line.
std::string game_mgr::mail_body(const std::string* in_report_uid) const {
  const game_info_mgr& info = game_info_mgr::instance();
  const std::string rule(51, '_');
  std::string body(16, '\n');
  body += rule;
  body += "\nGame : " + conf::APP_NAME();
  body += "\nDevice Model : " + engine::application::device_model();
  body += "\nDevice OS : " + engine::application::operating_system();
  body += "\nNickname : " + info.nickname();
  body += "\nUID : " + info.uid();
  body += "\nPlatform_id : " + info.platform_id();
  body += "\nPlatform : " + ns_platform::platform_mgr::instance().str_current_platform_name();
  body += "\nVersion : " + conf::CLIENT_VERSION();
  if (in_report_uid) body += "\nReport UID : " + *in_report_uid;
  body += "\n" + rule;
  return body;
}

bool game_mgr::open_mail(const std::string& in_subject_key, const std::string* in_report_uid) {
  // Subject and body are encoded separately, before the link is joined, so a "&" or line break in
  // a nickname cannot end the body early, while the link's own "?" and "&" stay as separators.
  const std::string subject = escape_url(lang_mgr::instance().get_text(in_subject_key));
  const std::string body = escape_url(mail_body(in_report_uid));
  engine::application::open_url(std::string("mailto:") + SUPPORT_MAIL + "?subject=" + subject + "&body=" + body);
  // True means only that the link was handed to the platform, not that a mail was sent.
  return true;
}

bool game_mgr::send_mail() { return open_mail("OPTION_MAIL", nullptr); }

bool game_mgr::send_report(const std::string& in_to_uid) {
  if (in_to_uid.empty() || in_to_uid == game_info_mgr::instance().uid()) return false;
  return open_mail("REPORT", &in_to_uid);
}

// --- popups and scenes ---

bool game_mgr::show_coming_soon_popup(const std::string& in_str_title) {
  return ns_popup::popup_mgr::instance().show_common_popup(in_str_title, lang_mgr::instance().get_text("COMING_SOON"));
}

bool game_mgr::show_connect_help_popup_google() {
  const lang_mgr& l = lang_mgr::instance();
  // The general text goes above the platform's own, with a blank line between them.
  std::string body = lang_mgr::fill_placeholder("{0}\n\n{1}", 0, l.get_text("CONNECT_WAY"));
  body = lang_mgr::fill_placeholder(std::move(body), 1, l.get_text("CONNECT_WAY_GOOGLE"));
  return ns_popup::popup_mgr::instance().show_common_popup(l.get_text("CONNECT"), body);
}

bool game_mgr::show_connect_help_popup_ios() {
  const lang_mgr& l = lang_mgr::instance();
  std::string body = lang_mgr::fill_placeholder("{0}\n\n{1}", 0, l.get_text("CONNECT_WAY"));
  body = lang_mgr::fill_placeholder(std::move(body), 1, l.get_text("CONNECT_WAY_IOS"));
  return ns_popup::popup_mgr::instance().show_common_popup(l.get_text("CONNECT"), body);
}

bool game_mgr::enter_game() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // False when there is no scene manager or it refuses the change.
  return scenes && scenes->change_scene(ns_scene::scene_enum::index::GAME, true, true, true, false);
}
