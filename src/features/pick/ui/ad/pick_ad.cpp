/*
 * Fills the advert draw popup and starts the advert. set_info turns the gacha kind into an advert
 * kind and keeps it in ad_index_, which the texts and the click handler then use to look up the
 * table row and the watch record. Two events repaint the popup while it is open: one rewrites the
 * description and cool-down, the other the reset time. A click packs the draw as a reward and
 * hands it to the advert service, so the draw itself does not happen here.
 */
#include "src/features/pick/ui/ad/pick_ad.h"

#include <memory>

#include "src/features/ad/ad_connect_mgr.h"
#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_mgr.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/pick/converter_pick_index_ad_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_data_list.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_pick::ad {

namespace {

using ad_kind = ns_ad::ad_enum::index;

// The language key of the kind an advert draws.
const char* name_key(ad_kind in_ad) {
  switch (in_ad) {
    case ad_kind::PICK_SOLDIER:
      return "SOLDIER";
    case ad_kind::PICK_WEAPON:
      return "WEAPON";
    case ad_kind::PICK_ACC:
      return "ACCESSORY";
    case ad_kind::PICK_TROPHY:
      return "TROPHY";
    default:
      return nullptr;
  }
}

}  // namespace

void pick_ad::set_widgets(const widgets& in_widgets) {
  txt_desc_ = in_widgets.txt_desc;
  txt_cooltime_ = in_widgets.txt_cooltime;
  txt_reset_time_ = in_widgets.txt_reset_time;
  btn_ad_ = in_widgets.btn_ad;
}

void pick_ad::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_cooltime_.get(), "txt_cooltime");
  u.check_null(TAG, txt_reset_time_.get(), "txt_reset_time");
  u.check_null(TAG, btn_ad_.get(), "btn_ad");
  // Both timers start blank, so the popup shows no stale time before set_info and the first reset
  // event fill them.
  if (txt_cooltime_) txt_cooltime_->set_text("");
  if (txt_reset_time_) txt_reset_time_->set_text("");
}

bool pick_ad::add_event() {
  // The base class decides first; when it returns false nothing is subscribed. remove_event
  // mirrors this with the same handlers, and a subscription added here must be removed there too,
  // or the manager would keep a handler to a closed popup.
  if (!popup::add_event()) return false;
  pick_mgr::instance().event_ad_refresh.add(this, &pick_ad::onAdRefresh);
  ns_ad::ad_mgr::instance().event_reset_time_refresh.add(this, &pick_ad::onResetTimeRefresh);
  return true;
}

bool pick_ad::remove_event() {
  if (!popup::remove_event()) return false;
  pick_mgr::instance().event_ad_refresh.remove(this, &pick_ad::onAdRefresh);
  ns_ad::ad_mgr::instance().event_reset_time_refresh.remove(this, &pick_ad::onResetTimeRefresh);
  return true;
}

bool pick_ad::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  return p && set_info(p->kind);
}

bool pick_ad::set_info(pick_enum::index in_kind) {
  if (in_kind == pick_enum::index::NONE) return false;
  const ad_kind ad = converter_pick_index_ad_mgr::instance().get_ad_index(in_kind);
  if (ad == ad_kind::NONE) return false;
  // Stored only after both checks, so a refused kind leaves the former index in place.
  ad_index_ = ad;
  // The texts are written at once from the record at hand; onAdRefresh writes them again when
  // event_ad_refresh is raised.
  ns_ad::ad_connect_mgr::instance().refresh();
  set_texts();
  return true;
}

std::string pick_ad::str_desc() const {
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  const auto row = ns_ad::ad_mgr::instance().get_data(ad_index_);
  const auto record = ns_ad::ad_info_mgr::instance().get_item(ad_index_, true);
  std::string limit;
  if (row && row->max_count >= 1) {
    // A missing record or a count not above 0 reads as 0 watches. With 2 watches and a max_count
    // of 5 the placeholder receives "2/5".
    const int watched = record && record->watch_count > 0 ? record->watch_count : 0;
    limit = lang_mgr::fill_placeholder(lang.get_text("AD_PICK_LIMIT"), 0,
                                       u.str_num(watched) + "/" + u.str_num(row->max_count));
  }
  std::string count;
  if (row && row->value >= 1) {
    // An advert kind without a name key leaves the name blank but still shows the number of items.
    const char* key = name_key(ad_index_);
    count = lang_mgr::fill_placeholders(lang.get_text("AD_PICK_COUNT"),
                                        {key ? lang.get_text(key) : std::string(), u.str_num(row->value)});
  }
  // The line breaks are fixed, so an empty limit or count leaves its line blank instead of moving
  // the other.
  return lang.get_text("AD_PICK_DESC") + "\n" + limit + "\n\n" + count;
}

void pick_ad::set_texts() {
  if (txt_desc_) txt_desc_->set_text(str_desc());
  if (!txt_cooltime_) return;
  const auto row = ns_ad::ad_mgr::instance().get_data(ad_index_);
  const auto record = ns_ad::ad_info_mgr::instance().get_item(ad_index_, true);
  const std::int64_t now = game_mgr::instance().current_time_sec();
  // The cool-down counts only while watches remain: once watch_count reaches max_count the text is
  // hidden even if cooltime_end_sec is still ahead. An end of 1000 at time 940 shows 60 seconds.
  const bool cooling = row && record && record->watch_count < row->max_count && record->cooltime_end_sec > now;
  util_mgr::instance().set_visible_obj(txt_cooltime_.get(), cooling);
  if (!cooling) return;
  txt_cooltime_->set_text(lang_mgr::fill_placeholder(
      lang_mgr::instance().get_text("AD_PICK_ERROR_COOLTIME"), 0,
      ns_time::time_mgr::instance().time_to_str_num2_brief(static_cast<int>(record->cooltime_end_sec - now))));
}

void pick_ad::onResetTimeRefresh(float in_remain_sec) {
  if (!txt_reset_time_ || !is_active_and_enabled()) return;
  // Under one second the line is hidden, because the cast below cuts fractions and 0.9 would be
  // shown as 0.
  const bool shown = in_remain_sec >= 1.0f;
  util_mgr::instance().set_visible_obj(txt_reset_time_.get(), shown);
  if (!shown) return;
  txt_reset_time_->set_text(
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("AD_RESET_HELP"), 0,
                                 ns_time::time_mgr::instance().time_to_str_num2_brief(static_cast<int>(in_remain_sec))));
}

void pick_ad::onAdClick() {
  if (did_click()) return;
  const pick_enum::index kind = converter_pick_index_ad_mgr::instance().get_pick_index(ad_index_);
  const auto row = ns_ad::ad_mgr::instance().get_data(ad_index_);
  if (kind == pick_enum::index::NONE || !row) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  auto rewards = std::make_shared<ns_reward::reward_data_list>();
  // The reward carries the gacha kind as a plain integer and the row's value as its amount, the
  // same number str_desc shows to the player.
  rewards->add_item(ns_reward::reward_enum::type::PICK_AD, static_cast<int>(kind), row->value);
  if (ns_ad::ad_watch_mgr::instance().ad_watch_start(ad_index_, rewards, true)) hide(true);
}

bool pick_ad::hide(bool in_use_tween) {
  // The reset timer is stopped only when the base really hides the popup; a refused hide leaves it
  // running.
  if (!popup::hide(in_use_tween)) return false;
  ns_ad::ad_reset_time_mgr::instance().stop_timer();
  return true;
}

}  // namespace ns_pick::ad
