/*
 * Runs the stage progress bar, with markers for the player, nearby rankers and the monster of the
 * last stage, placed along a width measured in awake. Game and ranking events lead to set_me,
 * set_boss or onNearRankerSet, which gather values from the managers and hand them to a marker
 * through set_info and place. Markers keep the last values they were given, both to tween from old
 * to new and to open the matching profile card on a click. set_widgets has to run before awake,
 * which uses the widgets it stores.
 */
#include "src/model/battle/scene_game/ui/minimap/minimap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/profile/profile_mgr.h"
#include "src/features/ranking/ranking_mgr.h"

namespace ns_scene_game::minimap {

namespace {

using index = ns_popup::popup_enum::index;
constexpr const char* RANK_COLOR_ME = "#FFBE01";
constexpr const char* RANK_COLOR = "#FFFFFF";
// Turns a gap in stages into the distance for the labels: three stages apart gives 30.
constexpr int METRES_PER_STAGE = 10;

}  // namespace

// --- marker base ---

void minimap_item_abstract::init() {
  // The checks do not stop the setup. Later uses test their pointers again, and a marker without
  // tweens jumps straight to its new values.
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_distance_.get(), "txt_distance");
  u.check_null(TAG, tween_distance_.get(), "tween_distance");
  u.check_null(TAG, tween_move_.get(), "tween_move");
  if (tween_distance_) {
    tween_distance_->event_update.add(this, &minimap_item_abstract::onDistanceTween);
    // Completion shares the update handler, so the label is written once more when the tween ends.
    tween_distance_->event_complete.add(this, &minimap_item_abstract::onDistanceTween);
  }
}

// Mirrors init: both subscriptions are dropped so that the tween cannot call a destroyed marker.
void minimap_item_abstract::on_destroy() {
  if (!tween_distance_) return;
  tween_distance_->event_update.remove(this, &minimap_item_abstract::onDistanceTween);
  tween_distance_->event_complete.remove(this, &minimap_item_abstract::onDistanceTween);
}

// Drops the fraction, so 37.8 on the way to the target is written as 37.
void minimap_item_abstract::onDistanceTween(float in_value) { write_distance(static_cast<int>(std::floor(in_value))); }

void minimap_item_abstract::write_distance(int in_distance) {
  if (!txt_distance_) return;
  txt_distance_->set_text(ns_stage::stage_mgr::instance().str_distance(in_distance));
  util_mgr::instance().set_visible_obj(&txt_distance_->game_obj(), true);
}

// A negative distance means there is nothing to show. prev_distance_ is then left as it was, so
// the next real distance counts from the last one given.
bool minimap_item_abstract::set_distance(int in_distance) {
  if (!txt_distance_) return false;
  if (in_distance < 0) {
    util_mgr::instance().set_visible_obj(&txt_distance_->game_obj(), false);
    return false;
  }
  // With a negative prev_distance_ there is no value to start from, so the number is written at
  // once. Going from 50 to 30 runs the tween between those two.
  if (tween_distance_ && prev_distance_ >= 0 && prev_distance_ != in_distance) {
    tween_distance_->start_tween(std::int64_t{prev_distance_}, std::int64_t{in_distance}, 1.0f);
    prev_distance_ = in_distance;
    return true;
  }
  prev_distance_ = in_distance;
  write_distance(in_distance);
  return true;
}

bool minimap_item_abstract::set_pos_x(float in_pos_x) {
  // A negative prev_pos_x_ means no earlier position, so the marker is set down without sliding.
  // place clamps its ratio to at least 0, which keeps real positions clear of this sentinel.
  if (tween_move_ && prev_pos_x_ >= 0.0f && prev_pos_x_ != in_pos_x) {
    // Only x is meant to move, so the current y is passed on as its own target.
    tween_move_->start_tween({in_pos_x, pos().y}, 0.5f, nullptr);
    prev_pos_x_ = in_pos_x;
    return true;
  }
  prev_pos_x_ = in_pos_x;
  set_x(in_pos_x);
  return true;
}

void minimap_item_abstract::set_x(float in_x) {
  auto& rt = engine::ui::rect_transform::of(game_obj());
  rt.set_anchored_position({in_x, rt.anchored_position().y});
}

engine::vec2 minimap_item_abstract::pos() const {
  // The cast only satisfies the parameter of rect_transform::of; the object is just read here.
  return engine::ui::rect_transform::of(const_cast<engine::game_object&>(game_obj())).anchored_position();
}

void minimap_item_abstract::show() { game_obj().set_active(true); }
void minimap_item_abstract::hide() { game_obj().set_active(false); }

// --- user marker ---

void minimap_item_user::init() {
  minimap_item_abstract::init();
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_rank_.get(), "txt_rank");
  u.check_null(TAG, game_obj_me_.get(), "game_obj_me");
  u.check_null(TAG, badge_.get(), "badge");
}

// Stores the user's data as well as drawing it, because onClick builds the profile card from these
// fields later. A missing icon or badge hides only its own widget.
bool minimap_item_user::set_info(const std::string& in_uid, const std::string& in_name, int in_armor_index,
                                 int in_badge_index, int in_distance, int in_rank, int in_lv, int in_chapter,
                                 int in_stage) {
  // Refused before anything is changed, so the marker keeps its earlier user; set_user hides it in
  // that case.
  if (in_uid.empty()) return false;
  uid_ = in_uid;
  name_ = in_name;
  armor_index_ = in_armor_index;
  badge_index_ = in_badge_index;
  distance_ = in_distance;
  rank_ = in_rank;
  lv_ = in_lv;
  chapter_ = in_chapter;
  stage_ = in_stage;
  // Decided by uid, so the player is highlighted even when arriving as an entry of the near-ranker
  // list.
  const bool is_me = in_uid == game_info_mgr::instance().uid();
  const util_mgr& u = util_mgr::instance();
  if (img_pic_) {
    auto icon = ns_equipment::equipment_mgr::instance().get_armor_icon(in_armor_index);
    if (icon) img_pic_->set_sprite(icon);
    u.set_visible_obj(&img_pic_->game_obj(), icon != nullptr);
  }
  if (badge_) {
    const bool has_badge = badge_->set_info(static_cast<ns_badge::badge_enum::index>(in_badge_index));
    u.set_visible_obj(&badge_->game_obj(), has_badge);
  }
  u.set_text(txt_rank_.get(), u.str_color(ns_ranking::ranking_mgr::instance().str_rank(in_rank), is_me ? RANK_COLOR_ME : RANK_COLOR),
             "");
  set_distance(in_distance);
  set_me(is_me);
  show();
  return true;
}

void minimap_item_user::set_me(bool in_is_me) { util_mgr::instance().set_visible_obj(game_obj_me_.get(), in_is_me); }

void minimap_item_user::onClick() {
  if (uid_.empty()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_profile::brief_params card;
  card.uid = uid_;
  card.name = name_;
  card.rank = rank_;
  card.armor_index = armor_index_;
  card.distance = distance_;
  card.lv = lv_;
  card.chapter = chapter_;
  card.stage = stage_;
  card.badge_index = static_cast<ns_badge::badge_enum::index>(badge_index_);
  ns_profile::profile_mgr::instance().show_brief(card);
}

// --- boss marker ---

void minimap_item_boss::init() {
  minimap_item_abstract::init();
  util_mgr::instance().check_null(TAG, img_text_.get(), "img_text");
}

bool minimap_item_boss::set_info(int in_monster_index, int in_distance) {
  auto& monsters = ns_unit::monster::monster_mgr::instance();
  const auto monster = static_cast<ns_unit::monster::monster_enum::index>(in_monster_index);
  // A monster without data leaves the marker and its stored index as they were.
  if (!monsters.get_data(monster)) return false;
  monster_index_ = in_monster_index;
  const util_mgr& u = util_mgr::instance();
  if (img_text_) {
    engine::sprites::sprite_ptr caption;
    // Vorun is tested before boss, so a monster counted as both gets the vorun caption. One that
    // is neither gets none, and the image is hidden.
    if (monsters.is_vorun(monster)) {
      caption = sprite_text_vorun_;
    } else if (monsters.is_boss(monster)) {
      caption = sprite_text_boss_;
    }
    if (caption) img_text_->set_sprite(caption);
    u.set_visible_obj(&img_text_->game_obj(), caption != nullptr);
  }
  if (img_pic_) {
    auto pic = monsters.get_pic(monster);
    if (pic) img_pic_->set_sprite(pic);
    u.set_visible_obj(&img_pic_->game_obj(), pic != nullptr);
  }
  set_distance(in_distance);
  show();
  return true;
}

void minimap_item_boss::onClick() {
  if (monster_index_ < 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_profile::profile_mgr::instance().show_monster(monster_index_);
}

// --- the bar ---

void minimap::set_widgets(std::vector<minimap_item_user*> in_users, minimap_item_user* in_me,
                          minimap_item_boss* in_boss) {
  item_user_list_.clear();
  // The order matters: get_item_user takes the position in this list as the slot number that
  // ranking entries refer to.
  for (minimap_item_user* u : in_users) item_user_list_.emplace_back(u);
  item_me_ = in_me;
  item_boss_ = in_boss;
}

void minimap::awake() {
  const util_mgr& u = util_mgr::instance();
  // An empty list is passed as null so that it goes through the same check as a missing widget.
  u.check_null(TAG, item_user_list_.empty() ? nullptr : &item_user_list_, "item_user_list");
  u.check_null(TAG, item_me_.get(), "item_me");
  u.check_null(TAG, item_boss_.get(), "item_boss");
  // Must come before the first place call, which does nothing while the width is below 1.
  width_ = engine::ui::rect_transform::of(game_obj()).size().x;
  add_event();
  for (const auto& item : item_user_list_) hide_item(item.get());
  // The boss is placed only here; set_boss changes its picture and distance, not its position.
  place(item_boss_.get(), DISTANCE_RATIO_BOSS);
  set_me();
  set_boss();
}

bool minimap::add_event() {
  // The subscriptions below are made only when the base agrees, and each needs its partner in
  // remove_event.
  if (!ComponentCustomCallback::add_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_game_state_set.add(this, &minimap::onGameStateSet);
  hub.event_reset_ingame_info.add(this, &minimap::onResetIngameInfo);
  auto& rules = ns_stage::stage_mgr::instance();
  rules.event_my_ranking_refresh.add(this, &minimap::onMyRankingRefresh);
  rules.event_near_ranker_set.add(this, &minimap::onNearRankerSet);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.add(this, &minimap::onBadgeEquipRefresh);
  return true;
}

bool minimap::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_game_state_set.remove(this, &minimap::onGameStateSet);
  hub.event_reset_ingame_info.remove(this, &minimap::onResetIngameInfo);
  auto& rules = ns_stage::stage_mgr::instance();
  rules.event_my_ranking_refresh.remove(this, &minimap::onMyRankingRefresh);
  rules.event_near_ranker_set.remove(this, &minimap::onNearRankerSet);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.remove(this, &minimap::onBadgeEquipRefresh);
  return true;
}

// Stage 1 belongs to DISTANCE_RATIO_START and MAX_STAGE to DISTANCE_RATIO_BOSS, with the stages
// between interpolated. On the last stage the player thus stands where awake put the boss.
float minimap::ratio_of(int in_stage) {
  return util_mgr::instance().interpolate(DISTANCE_RATIO_START, DISTANCE_RATIO_BOSS, 1.0f,
                                          static_cast<float>(ns_stage::stage_enum::MAX_STAGE),
                                          static_cast<float>(in_stage));
}

bool minimap::place(minimap_item_abstract* in_item, float in_ratio) {
  if (!in_item || width_ < 1.0f) return false;
  // The clamp keeps markers on the bar: at a width of 400, a ratio of 0.25 gives 100 and 1.2 gives
  // 400, not 480.
  return in_item->set_pos_x(width_ * std::clamp(in_ratio, 0.0f, 1.0f));
}

bool minimap::refresh() {
  set_me();
  set_boss();
  return true;
}

bool minimap::set_me() {
  if (!item_me_) return false;
  const auto& place_info = ns_stage::stage_info_mgr::instance();
  const auto* equip = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  const int armor =
      equip ? equip->get_equipment_index(ns_scene::scene_enum::index::GAME, 0, ns_equipment::equipment_enum::type::ARMOR)
            : -1;
  const int badge = ns_badge_equip::badge_equip_info_mgr::get_badge_index(ns_team::team_enum::team_type::MY_TEAM,
                                                                          ns_scene::scene_enum::index::GAME, -1);
  // A rank holds only for the level it was reported for. With rank 12 stored for level 2 and the
  // player on level 3, -1 is passed instead.
  const int rank = place_info.current_lv() == my_rank_lv_ ? my_rank_ : -1;
  place(item_me_.get(), ratio_of(place_info.current_stage()));
  const game_info_mgr& info = game_info_mgr::instance();
  // The distance of -1 hides the label, as the player is not at a distance from themselves.
  return item_me_->set_info(info.uid(), info.nickname(), armor, badge, -1, rank, place_info.current_lv(),
                            place_info.current_chapter(), place_info.current_stage());
}

bool minimap::set_boss() {
  if (!item_boss_) return false;
  const auto& place_info = ns_stage::stage_info_mgr::instance();
  // Asks for the last wave of the last stage, whatever stage the player is on.
  const auto monster = ns_stage::stage_mgr::instance().get_monster_index(
      place_info.current_lv(), place_info.current_chapter(), ns_stage::stage_enum::MAX_STAGE,
      ns_stage::stage_enum::MAX_WAVE);
  // Four stages before the last gives 4 * 10 = 40. The last stage gives 0, which is still shown,
  // since only negative distances hide the label.
  const int distance = std::abs(place_info.current_stage() - ns_stage::stage_enum::MAX_STAGE) * METRES_PER_STAGE;
  return item_boss_->set_info(static_cast<int>(monster), distance);
}

void minimap::show() { game_obj().set_active(true); }
void minimap::hide() { game_obj().set_active(false); }

bool minimap::show_item(minimap_item_abstract* in_item) {
  if (!in_item) return false;
  in_item->show();
  return true;
}

bool minimap::hide_item(minimap_item_abstract* in_item) {
  if (!in_item) return false;
  in_item->hide();
  return true;
}

// An index outside the list gives null, which set_user ignores: with five markers, an entry with
// index 5 is dropped.
minimap_item_user* minimap::get_item_user(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(item_user_list_.size())) return nullptr;
  return item_user_list_[static_cast<std::size_t>(in_index)].get();
}

void minimap::onGameStateSet(game_enum::state in_state) {
  if (in_state == game_enum::state::BATTLE) refresh();
}

void minimap::onResetIngameInfo() {
  // During a boss battle the bar is hidden and not refreshed; the next reset outside one shows it
  // and catches up.
  if (ns_stage::stage_info_mgr::instance().is_current_boss_battle()) {
    hide();
    return;
  }
  show();
  refresh();
}

void minimap::onMyRankingRefresh(int in_lv, int in_rank) {
  // Level and rank are stored as a pair before set_me runs, because it compares the level to
  // decide whether the rank applies.
  my_rank_lv_ = in_lv;
  my_rank_ = in_rank;
  set_me();
}

void minimap::onNearRankerSet(const std::vector<ns_ranking::ranking_near_user_data>* in_list) {
  if (item_user_list_.empty()) return;
  // Hidden first, so that markers the new list does not mention stop showing a former ranker. A
  // null list leaves them all hidden.
  for (const auto& item : item_user_list_) hide_item(item.get());
  if (!in_list) return;
  for (const ns_ranking::ranking_near_user_data& entry : *in_list) set_user(get_item_user(entry.index), entry);
}

bool minimap::set_user(minimap_item_user* in_item, const ns_ranking::ranking_near_user_data& in_entry) {
  if (!in_item) return false;
  if (!in_entry.valid()) {
    hide_item(in_item);
    return false;
  }
  const auto& place_info = ns_stage::stage_info_mgr::instance();
  // Both places become stage numbers that include the chapter, so the gap holds across chapters:
  // 23 and 27 give 4 * 10 = 40.
  const int mine = ns_stage::stage_mgr::convert_to_stage_include_chapter(place_info.current_chapter(),
                                                                        place_info.current_stage());
  const int theirs = ns_stage::stage_mgr::convert_to_stage_include_chapter(in_entry.chapter, in_entry.stage);
  const int distance = std::abs(mine - theirs) * METRES_PER_STAGE;
  float ratio = ratio_of(in_entry.stage);
  // A stage in another chapter has no place on this chapter's bar, so a fixed ratio replaces it.
  // One chapter ahead or five, the marker gets the same DISTANCE_RATIO_NEXT, and only the distance
  // label tells them apart.
  if (in_entry.chapter < place_info.current_chapter()) ratio = DISTANCE_RATIO_PREV;
  if (in_entry.chapter > place_info.current_chapter()) ratio = DISTANCE_RATIO_NEXT;
  // The level passed is the player's current one, not a value from the entry. A refused entry is
  // hidden and never placed.
  if (!in_item->set_info(in_entry.uid, in_entry.name, in_entry.armor_index, in_entry.badge_index, distance,
                         in_entry.rank, place_info.current_lv(), in_entry.chapter, in_entry.stage)) {
    hide_item(in_item);
    return false;
  }
  place(in_item, ratio);
  return true;
}

}  // namespace ns_scene_game::minimap
