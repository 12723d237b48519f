/*
 * Turns the player's held keys and current quest into an ordered set of rows, and a tap on a row
 * into a draw. The list chooses the kinds, each row redraws itself from its kind through the small
 * lookup functions at the top, and the chest builds its model once its skeleton is ready. A draw
 * tap raises the shared drawing flag, plays the chest and hands over to a timer whose callback
 * starts the draw. Manager events come back to the page, which redraws the rows while shown or
 * marks them stale while hidden.
 */
#include "src/features/shop/ui/manage/pick/part_pick.h"

#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "src/features/pick/converter_pick_index_ad_mgr.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/ui/util_pick_text.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_shop::manage::pick {

namespace {

using quest = ns_quest::quest_enum::index;
using step = ns_quest::quest_enum::step;

ns_pick::pick_mgr& picks() { return ns_pick::pick_mgr::instance(); }

quest current_quest() { return static_cast<quest>(ns_quest::quest_info_mgr::instance().current_index()); }

// The quest step whose guide a row shows.
step quest_step_of(pick_index in_kind) {
  switch (in_kind) {
    case pick_index::SOLDIER:
      return step::PICK_SOLDIER_ITEM;
    case pick_index::EQUIPMENT_WEAPON:
      return step::PICK_WEAPON_ITEM;
    case pick_index::TROPHY:
      return step::PICK_TROPHY_ITEM;
    // The free kinds end here, so the guide for SOLDIER is not repeated on a SOLDIER_FREE row.
    // EQUIPMENT_ACC has no guide step either.
    default:
      return step::NONE;
  }
}

// The kind whose odds the odds button shows; NONE for the kinds without one.
pick_index prob_kind_of(pick_index in_kind) {
  switch (in_kind) {
    case pick_index::SOLDIER:
    case pick_index::EQUIPMENT_WEAPON:
    case pick_index::EQUIPMENT_ACC:
    case pick_index::TROPHY:
      return in_kind;
    // A free kind shows the odds of its plain kind. The star kinds, such as SOLDIER_STAR_5, fall
    // through to NONE, which hides the button in refresh and stops onProbClick.
    case pick_index::SOLDIER_FREE:
      return pick_index::SOLDIER;
    case pick_index::EQUIPMENT_WEAPON_FREE:
      return pick_index::EQUIPMENT_WEAPON;
    case pick_index::EQUIPMENT_ACC_FREE:
      return pick_index::EQUIPMENT_ACC;
    case pick_index::TROPHY_FREE:
      return pick_index::TROPHY;
    default:
      return pick_index::NONE;
  }
}

enum class deco_kind { NONE, SOLDIER, WEAPON, ACC, TROPHY };

// Groups kinds by what they contain, so plain, star and free kinds share one decoration.
// str_contents falls back on the same grouping for its text, so a new kind has to be placed here
// to get either.
deco_kind deco_of(pick_index in_kind) {
  switch (in_kind) {
    case pick_index::SOLDIER:
    case pick_index::SOLDIER_STAR_5:
    case pick_index::SOLDIER_STAR_4:
    case pick_index::SOLDIER_FREE:
      return deco_kind::SOLDIER;
    case pick_index::EQUIPMENT_WEAPON:
    case pick_index::EQUIPMENT_WEAPON_FREE:
      return deco_kind::WEAPON;
    case pick_index::EQUIPMENT_ACC:
    case pick_index::EQUIPMENT_ACC_FREE:
      return deco_kind::ACC;
    case pick_index::TROPHY:
    case pick_index::TROPHY_STAR_5:
    case pick_index::TROPHY_FREE:
      return deco_kind::TROPHY;
    default:
      return deco_kind::NONE;
  }
}

// The contents text {1} of a kind.
std::string str_contents(pick_index in_kind) {
  const lang_mgr& lang = lang_mgr::instance();
  // The star kinds are answered first because deco_of would fold them into the plain SOLDIER or
  // TROPHY text.
  switch (in_kind) {
    case pick_index::SOLDIER_STAR_5:
      return ns_unit::soldier::soldier_mgr::instance().str_star(5);
    case pick_index::TROPHY_STAR_5:
      return ns_trophy::trophy_mgr::str_star(5);
    case pick_index::SOLDIER_STAR_4:
      return lang.get_text("SOLDIER_STAR_4");
    default:
      break;
  }
  switch (deco_of(in_kind)) {
    case deco_kind::SOLDIER:
      return lang.get_text("SOLDIER");
    case deco_kind::WEAPON:
      return lang.get_text("WEAPON");
    case deco_kind::ACC:
      return lang.get_text("ACCESSORY");
    case deco_kind::TROPHY:
      return lang.get_text("TROPHY");
    default:
      return std::string();
  }
}

// held_keys carries two facts: a negative result marks a kind that uses no key, and zero or more
// is the count held. A key kind with 0 keys therefore still counts as a key kind here.
bool has_key(pick_index in_kind) { return ns_pick::held_keys(in_kind) >= 0; }

}  // namespace

// --- chest ---

bool chest::ani_open() { return model_ && model_->play(ANI_NAME_OPEN, false); }

bool chest::ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }

void chest::start() { start_routine(init_internal()); }

void chest::on_destroy() {
  if (model_) model_->dispose();
  model_ = nullptr;
}

bool chest::is_model_obj_valid() const { return model_obj_ && model_obj_->skeleton() != nullptr; }

engine::routine chest::init_internal() {
  int waited = 0;
  // The skeleton may not be there when the component starts, so this polls once a frame. With
  // WAIT_FRAME_MAX at 100 it yields 100 times, and the 101st pass breaks out. init_model then
  // returns at its own check, model_ stays null, and the row draws without the opening.
  while (!is_model_obj_valid()) {
    ++waited;
    if (waited > WAIT_FRAME_MAX) break;
    co_await engine::next_frame{};
  }
  util_mgr::instance().check_null(TAG, model_obj_.get(), "model_obj");
  init_model();
  if (model_) ani_idle();
}

void chest::init_model() {
  if (!is_model_obj_valid()) return;
  auto made = std::make_shared<ns_model::model_rig_ui>();
  if (!made->init(model_obj_.get())) return;
  // The chest is only a picture, so it must not catch pointer input over the row.
  made->set_raycast_target(false);
  // Assigned only after init succeeds, so a non-null model_ means a rig that can be asked to play.
  model_ = std::move(made);
}

// --- item ---

void item::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_pick_1_ = in_widgets.btn_pick_1;
  btn_pick_10_ = in_widgets.btn_pick_10;
  btn_pick_free_ = in_widgets.btn_pick_free;
  btn_prob_ = in_widgets.btn_prob;
  transform_chest_root_ = in_widgets.transform_chest_root;
  quest_obj_ = in_widgets.quest_obj;
  btn_reward_take_ = in_widgets.btn_reward_take;
  btn_ad_ = in_widgets.btn_ad;
  deco_soldier_ = in_widgets.deco_soldier;
  deco_weapon_ = in_widgets.deco_weapon;
  deco_acc_ = in_widgets.deco_acc;
  deco_trophy_ = in_widgets.deco_trophy;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_pick_1_.get(), "btn_pick_1");
  u.check_null(TAG, btn_pick_10_.get(), "btn_pick_10");
  u.check_null(TAG, btn_pick_free_.get(), "btn_pick_free");
  u.check_null(TAG, btn_prob_.get(), "btn_prob");
  u.check_null(TAG, transform_chest_root_.get(), "transform_chest_root");
  u.check_null(TAG, quest_obj_.get(), "quest_obj");
  u.check_null(TAG, btn_reward_take_.get(), "btn_reward_take");
  u.check_null(TAG, btn_ad_.get(), "btn_ad");
  u.check_null(TAG, deco_soldier_.get(), "deco_soldier");
  u.check_null(TAG, deco_weapon_.get(), "deco_weapon");
  u.check_null(TAG, deco_acc_.get(), "deco_acc");
  u.check_null(TAG, deco_trophy_.get(), "deco_trophy");
  // The two titles depend on the count alone, so they are set once here with NONE as the kind. An
  // empty text leaves the button the title it already has.
  const std::string title_1 = ns_pick::str_pick_count(pick_index::NONE, count_type::COUNT_1);
  const std::string title_10 = ns_pick::str_pick_count(pick_index::NONE, count_type::COUNT_10);
  if (btn_pick_1_ && !title_1.empty()) btn_pick_1_->set_title(title_1);
  if (btn_pick_10_ && !title_10.empty()) btn_pick_10_->set_title(title_10);
  for (engine::game_object* d : {deco_soldier_.get(), deco_weapon_.get(), deco_acc_.get(), deco_trophy_.get()}) {
    u.set_visible_obj(d, false);
  }
  return true;
}

engine::game_object* item::deco(pick_index in_kind) const {
  switch (deco_of(in_kind)) {
    case deco_kind::SOLDIER:
      return deco_soldier_.get();
    case deco_kind::WEAPON:
      return deco_weapon_.get();
    case deco_kind::ACC:
      return deco_acc_.get();
    case deco_kind::TROPHY:
      return deco_trophy_.get();
    default:
      return nullptr;
  }
}

std::string item::str_pick(pick_index in_kind) {
  const std::string contents = str_contents(in_kind);
  if (contents.empty()) return std::string();
  return "- " + lang_mgr::instance().get_text("SUMMON_LIST") + " : " + contents;
}

std::string item::str_lv(pick_index in_kind) {
  // Kinds without a level track give no level data, and the empty result tells refresh to leave
  // the level line out.
  const auto lv = ns_pick::make_level_data(in_kind);
  if (!lv) return std::string();
  const util_mgr& u = util_mgr::instance();
  // Both counts are measured from the start of the current level, not from the running total:
  // level 3 with 20 of 50 gathered fills in 3, 20 and 50.
  return lang_mgr::fill_placeholders(lang_mgr::instance().get_text("PICK_LV"),
                                     {u.str_num(lv->lv()), u.str_num(lv->current_exp_from_current_lv()),
                                      u.str_num(lv->next_exp_from_current_lv())});
}

bool item::refresh() {
  const pick_index k = kind();
  if (k == pick_index::NONE) return false;
  const util_mgr& u = util_mgr::instance();
  if (txt_title_) txt_title_->set_text(picks().str_name(k));
  if (txt_desc_) {
    const std::string contents = str_pick(k);
    const std::string lv = str_lv(k);
    txt_desc_->set_text(lv.empty() ? contents : contents + "\n- " + lv);
  }
  // The result is not checked, because a row is usable without a chest. Each redraw replaces the
  // chest, so its idle animation starts afresh.
  set_chest();
  if (quest_obj_) quest_obj_->set_step(current_quest(), quest_step_of(k));
  // The decorations are cleared first because the row may have shown another kind before;
  // otherwise the old one would stay beside the new.
  for (engine::game_object* d : {deco_soldier_.get(), deco_weapon_.get(), deco_acc_.get(), deco_trophy_.get()}) {
    u.set_visible_obj(d, false);
  }
  u.set_visible_obj(deco(k), true);
  refresh_pick_btn();
  const int taken = ns_pick::get_reward_take_lv(k);
  const int lv = ns_pick::get_lv(k);
  // Shown only when a level above the last one taken has been reached: taken 1 at level 3 shows
  // it, taken 3 at level 3 hides it, and taken 0 hides it at any level.
  u.set_visible_obj(btn_reward_take_.get(), taken >= 1 && lv > 1 && lv > taken);
  u.set_visible_obj(btn_prob_.get(), prob_kind_of(k) != pick_index::NONE);
  u.set_visible_obj(btn_ad_.get(),
                    converter_pick_index_ad_mgr::instance().get_ad_index(k) != ns_ad::ad_enum::index::NONE);
  return true;
}

void item::refresh_pick_btn() {
  const pick_index k = kind();
  const util_mgr& u = util_mgr::instance();
  // The key button and the two count buttons exclude each other. The test is for a key kind, not
  // for keys left, so a row redrawn after its last key is spent keeps the key button and does not
  // switch to prices.
  if (!has_key(k)) {
    u.set_visible_obj(btn_pick_free_.get(), false);
    u.set_visible_obj(btn_pick_1_.get(), true);
    u.set_visible_obj(btn_pick_10_.get(), true);
    if (btn_pick_1_) btn_pick_1_->set_info(picks().get_cost(k, count_type::COUNT_1).get());
    if (btn_pick_10_) btn_pick_10_->set_info(picks().get_cost(k, count_type::COUNT_10).get());
    return;
  }
  u.set_visible_obj(btn_pick_free_.get(), true);
  u.set_visible_obj(btn_pick_1_.get(), false);
  u.set_visible_obj(btn_pick_10_.get(), false);
  if (btn_pick_free_) btn_pick_free_->set_text(ns_pick::str_free_use(k));
}

void item::destroy_chest() {
  if (chest_) chest_->game_obj().destroy();
  chest_ = nullptr;
}

bool item::set_chest() {
  if (!transform_chest_root_) return false;
  // The old chest goes before any of the early returns, so a missing path or template leaves the
  // row empty and not with the chest of its former kind.
  destroy_chest();
  const std::string path = picks().get_chest_path(kind());
  if (path.empty()) return false;
  const auto tpl = engine::templates::load(path);
  if (!tpl) return false;
  engine::game_object* obj = engine::templates::instantiate(tpl, transform_chest_root_.get());
  if (!obj) return false;
  auto* c = obj->get_component<chest>();
  auto* rt = obj->get_component<engine::ui::rect_transform>();
  if (!c || !rt) {
    // chest_ does not hold this object yet, so destroy_chest could not reach it later; it has to
    // be destroyed here.
    obj->destroy();
    return false;
  }
  using anchor = logic::enums::ANCHOR_PRESET;
  rt->set_anchored_position({0.0f, 0.0f});
  rt->set_anchors(logic::enums::get_anchor_min(anchor::CENTER_TOP), logic::enums::get_anchor_max(anchor::CENTER_TOP));
  chest_ = c;
  return true;
}

void item::dispose() {
  ListViewItem::dispose();
  stop_open_timer();
  destroy_chest();
}

// Shared guard of the tap handlers: a row without data has no kind to act on, and a touch made
// while a list scrolls is not taken as a tap.
bool item::tap_ok() const { return data() && !game_info_mgr::instance().is_scrolling(); }

void item::on_pick(count_type in_count_type) {
  if (!tap_ok() || picks().is_pick_ing()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  do_pick(in_count_type);
}

bool item::do_pick(count_type in_count_type) {
  // Raised before the opening plays, so that a second tap during the delay is turned away in
  // on_pick.
  picks().set_pick_ing(true);
  // The timer is started only if the opening plays. If either step fails, the draw runs at once,
  // so a missing model or timer never blocks it.
  if (chest_open() && start_open_timer(in_count_type)) return true;
  return do_pick_internal(in_count_type);
}

bool item::chest_open() { return chest_ && chest_->model() && chest_->ani_open(); }

bool item::start_open_timer(count_type in_count_type) {
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  engine::ref<item> self(this);
  // The callback holds the row, not the chest, so a redraw that replaces the chest during the
  // delay does not cancel the draw.
  return t->start_using_sec(
      ns_timer::timer_enum::type::PICK_DELAY, OPEN_DELAY_SEC, true,
      [self, in_count_type](const obj_list&) {
        if (self) self->do_pick_internal(in_count_type);
      },
      nullptr, true);
}

bool item::stop_open_timer() {
  ns_timer::timer* t = ns_timer::timer::instance();
  // Removal goes by timer type, not by row, so PICK_DELAY should stay reserved for this delay.
  return t && t->remove_items(ns_timer::timer_enum::type::PICK_DELAY);
}

bool item::do_pick_internal(count_type in_count_type) {
  if (!data()) return false;
  stop_open_timer();
  // When the draw starts, the flag is left raised here. A refusal must lower it, or on_pick would
  // ignore every later tap on any row.
  if (picks().do_pick(kind(), in_count_type)) return true;
  picks().set_pick_ing(false);
  return false;
}

void item::onProbClick() {
  if (!tap_ok()) return;
  const pick_index shown = prob_kind_of(kind());
  // Checked before the sound, so a kind without odds stays silent.
  if (shown == pick_index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  picks().show_prob(shown);
}

void item::onRewardTakeClick() {
  if (!tap_ok()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_pick::pick_info_mgr::instance().take_lv_reward(kind());
}

void item::onAdClick() {
  if (!tap_ok()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The click has already sounded, so a tap stopped by this quest check is still heard.
  if (ns_quest::quest_mgr::instance().check_complete_to_contents_open(true)) picks().show_pick_ad(kind());
}

// --- list ---

bool list::add_item(pick_index in_kind) { return AddDataItem(std::make_shared<item_data>(in_kind)); }

bool list::add_item_free() {
  for (int i = 0; i < static_cast<int>(pick_index::END); ++i) {
    const auto k = static_cast<pick_index>(i);
    // Strictly above zero, while has_key accepts zero: a key kind with 2 keys gets a row here, and
    // one with 0 keys gets none, as add_item_normal skips it too.
    if (ns_pick::held_keys(k) > 0) add_item(k);
  }
  return true;
}

bool list::add_item_normal(bool in_skip_trophy) {
  for (int i = 0; i < static_cast<int>(pick_index::END); ++i) {
    const auto k = static_cast<pick_index>(i);
    if (has_key(k) || (in_skip_trophy && k == pick_index::TROPHY)) continue;
    add_item(k);
  }
  return true;
}

bool list::make_items() {
  // There is no data list before set-up, so nothing may be recycled or added yet.
  if (!data_items()) return false;
  RecycleAll();
  // The same flag adds the trophy row first and makes add_item_normal skip it, which keeps it from
  // appearing twice.
  const bool trophy_first = current_quest() == quest::PICK_TROPHY;
  if (trophy_first) add_item(pick_index::TROPHY);
  add_item_free();
  add_item_normal(trophy_first);
  // Runs after the last row is added, so the view is updated once for the whole set.
  ViewUpdate(true);
  return true;
}

// --- part_pick ---

bool part_pick::add_event() {
  if (!part_abstract::add_event()) return false;
  // Each of these three needs its matching removal in remove_event; a handler left behind would
  // still be called after the page stopped listening.
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_pick::onGoodsRefresh);
  picks().event_pick_complete.add(this, &part_pick::onPickComplete);
  ns_pick::pick_info_mgr::instance().event_refresh.add(this, &part_pick::onPickLvRefresh);
  return true;
}

bool part_pick::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_pick::onGoodsRefresh);
  picks().event_pick_complete.remove(this, &part_pick::onPickComplete);
  ns_pick::pick_info_mgr::instance().event_refresh.remove(this, &part_pick::onPickLvRefresh);
  return true;
}

bool part_pick::refresh(const obj_list&) { return build_or_redraw(); }

void part_pick::onGoodsRefresh(ns_goods::goods_enum::goods_type) {
  if (is_active_and_enabled()) {
    refresh_list();
    return;
  }
  // A goods change can alter which key kinds have a row, so a plain redraw would not do: this
  // makes the next refresh build the rows again. While the tab is shown, the existing rows are
  // only redrawn.
  is_first_refresh_ = true;
}

void part_pick::on_pick_change() {
  if (is_active_and_enabled()) {
    refresh_list();
    return;
  }
  // A finished draw or a level change alters what the rows show, so the content is marked stale
  // without asking for a rebuild as onGoodsRefresh does.
  did_refresh_ = false;
}

void part_pick::onPickComplete(pick_index) { on_pick_change(); }

void part_pick::onPickLvRefresh(pick_index) { on_pick_change(); }

}  // namespace ns_shop::manage::pick
