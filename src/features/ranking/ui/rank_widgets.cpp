/*
 * Draws ranked players as list rows, podium figures and the player's own line, and builds the
 * objects that carry them. A page of entries enters through rank_board::show_page, which gives the
 * ranks above 3 to the list and the first three to the podium; a row then travels as item_data
 * through item::refresh to rank_item::set_info, which my_record reuses for its own line. The
 * builders create the child objects first and pass them over with set_widgets, which has to come
 * before set_info for anything to be drawn. Widgets a page leaves out stay null, and the drawing
 * code allows for that.
 */
#include "src/features/ranking/ui/rank_widgets.h"

#include "engine/ui/button.h"
#include "src/features/profile/profile_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"

namespace ns_ranking::manage {

namespace {

using kit = popup_template_kit;
constexpr int NAME_BRIEF = 10;
constexpr const char* SLOT_EMPTY = "slot-type5";

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// A ranked player's card (the player's own row opens the own profile instead).
void open_card(const rank_entry& in_entry) {
  ns_profile::brief_params card;
  card.uid = in_entry.uid;
  card.name = in_entry.name;
  card.rank = in_entry.rank;
  card.armor_index = in_entry.armor_index;
  card.lv = in_entry.lv;
  card.chapter = in_entry.chapter;
  card.stage = in_entry.stage;
  card.badge_index = static_cast<ns_badge::badge_enum::index>(in_entry.badge_index);
  ns_profile::profile_mgr::instance().show_brief(card);
}

// A profile by uid: the player's own opens; another's hears that it is coming soon.
void open_profile(const std::string& in_uid) {
  ns_profile::profile_mgr::instance().show_manage(in_uid, ns_profile::manage::manage_type::STAT);
}

// A sprite set on the row wins over the COMMON atlas's slot sprite, which is only the fallback.
engine::sprites::sprite_ptr slot_empty(const engine::sprites::sprite_ptr& in_set) {
  if (in_set) return in_set;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, SLOT_EMPTY);
}

// Tries the soldier's icon, then the empty slot, and hides the image when neither exists. An index
// below 0 skips the icon lookup, so a soldier array of {2, -1, -1} shows one icon, if the lookup
// finds it, and two empty slots.
void set_soldier(engine::ui::image* in_img, int in_soldier, const engine::sprites::sprite_ptr& in_empty) {
  if (!in_img) return;
  engine::sprites::sprite_ptr sprite;
  if (in_soldier >= 0)
    sprite = ns_unit::soldier::soldier_mgr::instance().get_pic_icon(
        static_cast<ns_unit::soldier::soldier_enum::index>(in_soldier));
  if (!sprite) sprite = in_empty;
  if (sprite) in_img->set_sprite(sprite);
  util_mgr::instance().set_visible_obj(in_img, sprite != nullptr);
}

// Rich text is switched on here, so markup inside a player's name would be interpreted; this is
// why str_name escapes the name before it reaches such a text.
engine::ui::text* make_rich_text(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                 engine::vec2 in_size) {
  auto* t = kit::make_text(in_parent, in_name, in_pos, in_size);
  t->set_supports_rich_text(true);
  return t;
}

ns_pic::badge* make_badge(engine::game_object* in_parent, engine::vec2 in_pos) {
  auto* obj = kit::make_box(in_parent, "badge", in_pos, {26.0f, 26.0f});
  auto* b = obj->add_component<ns_pic::badge>();
  b->set_img(obj->add_component<engine::ui::image>());
  return b;
}

}  // namespace

// Builds the text from the inside out: shorten, escape, put the level in front, then wrap the
// result for the player's own row. Shortening must come before escaping, since the other order
// could cut an escape sequence in half and would count the added characters against NAME_BRIEF.
std::string str_name(const rank_entry& in_entry, bool in_is_brief) {
  const util_mgr& u = util_mgr::instance();
  const std::string name =
      u.escape_rich_text(in_is_brief ? util_lang::instance().str_name_brief(in_entry.name, NAME_BRIEF) : in_entry.name);
  std::string out = lang_mgr::fill_placeholders("{0} {1}", {ns_unit::unit_mgr::instance().str_lv(in_entry.hero_lv), name});
  // An entry without a uid is never taken for the player, even while the player's own uid is still
  // empty and the two would compare equal.
  if (!in_entry.uid.empty() && in_entry.uid == game_info_mgr::instance().uid())
    out = lang_mgr::fill_placeholders("{0}({1})", {out, lang_mgr::instance().get_text("ME")});
  return out;
}

bool is_next_page_due(int in_first, int in_last, int in_count) {
  // Same as count - last <= last - first: the rows below the view are no more than the span in
  // view. With 20 rows and 8 to 14 in view, 28 - 8 = 20 makes the page due; with 7 to 13, 26 - 7 =
  // 19 does not. The count test matters for an empty list, where 0 >= 0 would ask for a page.
  return in_count > 0 && 2 * in_last - in_first >= in_count;
}

// ---- rank_item ----

void rank_item::set_widgets(const widgets& in_widgets) {
  txt_rank_ = in_widgets.txt_rank;
  txt_name_ = in_widgets.txt_name;
  txt_desc_ = in_widgets.txt_desc;
  pic_hero_ = in_widgets.pic_hero;
  for (int i = 0; i < 3; ++i) img_soldier_[i] = in_widgets.img_soldier[i];
}

bool rank_item::set_info(const rank_entry* in_entry) {
  if (!in_entry) return false;
  // The row keeps its own copy, because a later click reads entry_ when the caller's pointer may
  // no longer be valid. Null was refused above, leaving the former row as it was.
  entry_ = *in_entry;
  has_entry_ = true;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_rank_.get(), ranking_mgr::instance().str_rank(entry_.rank), "");
  u.set_text(txt_name_.get(), str_name(entry_, true), "");
  u.set_text(txt_desc_.get(), entry_.desc, "");
  if (ns_pic::pic_hero* pic = pic_hero_.get())
    pic->set_info(entry_.armor_index, static_cast<ns_badge::badge_enum::index>(entry_.badge_index));
  const auto empty = slot_empty(sprite_slot_empty_);
  for (int i = 0; i < 3; ++i) set_soldier(img_soldier_[i].get(), entry_.soldier[i], empty);
  return true;
}

void rank_item::reset() {
  entry_ = rank_entry{};
  has_entry_ = false;
  const util_mgr& u = util_mgr::instance();
  for (engine::ui::text* t : {txt_rank_.get(), txt_name_.get(), txt_desc_.get()}) u.set_text(t, "", "");
  const auto empty = slot_empty(sprite_slot_empty_);
  for (auto& img : img_soldier_) {
    if (img && empty) img->set_sprite(empty);
  }
}

void rank_item::onProfileClick() {
  // has_entry_ keeps a row that was reset, or never filled, from opening a card made of default
  // values. The scrolling test comes before the sound, so an ignored tap is silent as well.
  if (!has_entry_ || game_info_mgr::instance().is_scrolling()) return;
  play_click();
  open_card(entry_);
}

// ---- item and list ----

bool item::init() {
  if (!ListViewItem::init()) return false;
  util_mgr::instance().check_null(TAG, rank_item_.get(), "rank_item");
  return true;
}

bool item::refresh() {
  if (!data() || !rank_item_) return false;
  return rank_item_->set_info(&data()->ranking_data);
}

// Appends without looking for duplicates: showing the same page twice lists its rows twice, so a
// different level's list needs a reset first. A page holding ranks 1 to 20 adds 17 rows, starting
// with rank 4.
bool list::make_items(const std::vector<rank_entry>& in_rows) {
  if (in_rows.empty() || !data_items()) return false;
  for (const rank_entry& r : in_rows) {
    if (r.rank > 3) AddDataItem(std::make_shared<item_data>(r));
  }
  // One update after the whole batch rather than one for each added row. It also runs when every
  // row of the page belonged to the podium, and the result is still true.
  ViewUpdate(true);
  return true;
}

// Reads the rank from the data instead of counting rows, because the podium's ranks are missing
// from the list: 17 rows that begin at rank 4 end at rank 20.
int list::last_rank() const {
  const auto* rows = data_items();
  if (!rows || rows->empty() || !rows->back()) return -1;
  return rows->back()->rank();
}

// ---- my_record ----

void my_record::set_widgets(const widgets& in_widgets) {
  // The rank_item is added to this object once and kept, so a second call only swaps the widgets.
  // Until the first call line_ is empty and set_info hides the line.
  if (!line_) line_ = game_obj().add_component<rank_item>();
  line_->set_widgets(in_widgets.row);
  img_crown_ = in_widgets.img_crown;
}

bool my_record::set_info(const rank_entry* in_entry) {
  // A bad record also hides a line that was showing an earlier one, so an old rank does not stay
  // on screen.
  if (!in_entry || in_entry->rank < 1 || !line_) {
    hide();
    return false;
  }
  line_->set_info(in_entry);
  if (engine::ui::image* crown = img_crown_.get()) {
    const auto sprite = ranking_mgr::instance().get_crown_sprite(in_entry->rank);
    if (sprite) crown->set_sprite(sprite);
    // From rank 4 on there is no crown sprite. Hiding the image, rather than leaving it alone,
    // removes the crown of a record that was in the first three before.
    util_mgr::instance().set_visible_obj(crown, sprite != nullptr);
  }
  show();
  return true;
}

void my_record::show() { util_mgr::instance().set_visible_obj(&game_obj(), true); }
void my_record::hide() { util_mgr::instance().set_visible_obj(&game_obj(), false); }
bool my_record::is_shown() const { return game_obj().active_self(); }

void my_record::onProfileClick() {
  if (game_info_mgr::instance().is_scrolling()) return;
  play_click();
  // The uid comes from game_info_mgr and not from the drawn record, so this works without the
  // line's entry.
  open_profile(game_info_mgr::instance().uid());
}

// ---- ranker ----

void ranker::set_widgets(const widgets& in_widgets) {
  transform_hero_ = in_widgets.transform_hero;
  for (int i = 0; i < 3; ++i) transform_soldier_[i] = in_widgets.transform_soldier[i];
  game_obj_info_ = in_widgets.game_obj_info;
  txt_rank_ = in_widgets.txt_rank;
  txt_name_ = in_widgets.txt_name;
  txt_desc_ = in_widgets.txt_desc;
  badge_ = in_widgets.badge;
}

// Podium figures shrink with rank: a hero in second place gets 0.65 x 0.95 = 0.6175, a soldier in
// third 0.5 x 0.9 = 0.45. Any rank but 1 and 2 takes the 0.9 factor; make_unit has already refused
// ranks outside 1 to 3 by then.
float ranker::model_scale(int in_rank, ns_unit::unit_enum::unit_type in_type) {
  const float base = in_type == ns_unit::unit_enum::unit_type::HERO ? 0.65f : 0.5f;
  const float factor = in_rank == 1 ? 1.0f : in_rank == 2 ? 0.95f : 0.9f;
  return base * factor;
}

ns_unit::unit_ui* ranker::make_unit(int in_rank, ns_unit::unit_enum::unit_type in_type, int in_unit_index,
                                    int in_weapon_index, int in_armor_index, engine::game_object* in_parent) {
  using type = ns_unit::unit_enum::unit_type;
  if (in_unit_index < 0 || !in_parent || in_rank < 1 || in_rank > 3) return nullptr;
  if (in_type != type::HERO && in_type != type::SOLDIER) return nullptr;
  const float s = model_scale(in_rank, in_type);
  return ns_unit::unit_mgr::instance().make_unit_ui(in_type, in_unit_index, in_parent, {0.0f, 0.0f}, {s, s, s},
                                                    logic::enums::ANCHOR_PRESET::CENTER_BOTTOM, true, in_weapon_index,
                                                    in_armor_index, ns_berserker::berserker_enum::index::NONE, false);
}

void ranker::dispose_unit(engine::ref<ns_unit::unit_ui>& io_unit) {
  ns_unit::unit_ui* figure = io_unit.get();
  // The member is cleared before the figure is disposed, so it does not go on naming an object on
  // its way out. An empty ref is fine, which lets set_info and reset call this without checking.
  io_unit = nullptr;
  if (figure) util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
}

bool ranker::set_info(const rank_entry* in_entry) {
  if (!in_entry) return reset();
  using type = ns_unit::unit_enum::unit_type;
  uid_ = in_entry->uid;
  // Each old model goes before its successor is made; otherwise a refreshed podium would stack
  // figures under the same parent.
  dispose_unit(hero_);
  // Every leader uses hero unit 0; the weapon and armor indices are what differ from player to
  // player.
  hero_ = make_unit(in_entry->rank, type::HERO, 0, in_entry->weapon_index, in_entry->armor_index,
                    transform_hero_.get());
  for (int i = 0; i < 3; ++i) {
    dispose_unit(soldier_[i]);
    // A soldier index of -1, or a podium built without soldier parents, gives null from make_unit
    // and leaves that place empty.
    soldier_[i] = make_unit(in_entry->rank, type::SOLDIER, in_entry->soldier[i], -1, -1, transform_soldier_[i].get());
  }
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_rank_.get(), ranking_mgr::instance().str_rank(in_entry->rank), "");
  u.set_text(txt_name_.get(), str_name(*in_entry, false), "");
  u.set_text(txt_desc_.get(), in_entry->desc, "");
  if (ns_pic::badge* b = badge_.get()) {
    const bool shown = b->set_info(static_cast<ns_badge::badge_enum::index>(in_entry->badge_index));
    u.set_visible_obj(b, shown);
  }
  u.set_visible_obj(game_obj_info_.get(), true);
  return true;
}

// The texts keep their old strings and are hidden along with the info object. The on_click_
// handler survives, so it has to be set only once per ranker.
bool ranker::reset() {
  uid_.clear();
  dispose_unit(hero_);
  for (auto& s : soldier_) dispose_unit(s);
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(game_obj_info_.get(), false);
  if (badge_) u.set_visible_obj(badge_.get(), false);
  return true;
}

void ranker::onClick() {
  play_click();
  // A handler set by the page replaces the profile entirely and is called even with an empty uid,
  // which it must be ready for. Only the default path checks that a player stands here.
  if (on_click_) {
    on_click_(uid_);
  } else if (!uid_.empty()) {
    open_profile(uid_);
  }
}

// ---- rank_board ----

void rank_board::show_page(const std::vector<rank_entry>& in_rows) const {
  if (rows) rows->make_items(in_rows);
  for (const rank_entry& r : in_rows) {
    // Rank 1 goes to podium[0], rank 3 to podium[2]. Leaders the page does not mention keep what
    // they show, so a later page with ranks 21 to 40 leaves the podium untouched.
    if (r.rank >= 1 && r.rank <= 3 && podium[r.rank - 1]) podium[r.rank - 1]->set_info(&r);
  }
}

void rank_board::reset() const {
  if (rows) rows->reset();
  for (ranker* r : podium) {
    if (r) r->reset();
  }
}

// The next page starts one past the last loaded rank, not at the row count. With ranks 4 to 20
// loaded there are 17 rows; rows 6 to 12 in view give 24 - 6 = 18 >= 17, so the answer is 21. A
// move back to the first row never asks for a page.
int rank_board::next_page_rank(int in_first, int in_last, bool in_is_move_to_first) const {
  if (!rows || in_is_move_to_first) return -1;
  if (!is_next_page_due(in_first, in_last, rows->data_count())) return -1;
  const int last = rows->last_rank();
  return last >= 1 ? last + 1 : -1;
}

// ---- builders ----

void item::build(engine::game_object& in_root, bool in_is_pictured) {
  kit::make_row_root(in_root, {760.0f, 90.0f});
  auto* row = in_root.add_component<item>();
  auto* content = in_root.add_component<rank_item>();
  rank_item::widgets w;
  w.txt_rank = make_rich_text(&in_root, "txt_rank", {-320.0f, 0.0f}, {100.0f, 40.0f});
  w.txt_name = make_rich_text(&in_root, "txt_name", {-90.0f, 16.0f}, {320.0f, 36.0f});
  w.txt_desc = make_rich_text(&in_root, "txt_desc", {-90.0f, -20.0f}, {320.0f, 32.0f});
  // A texts-only row leaves the picture and soldier widgets null; rank_item::set_info skips them
  // when it draws.
  if (in_is_pictured) {
    auto* pic_obj = kit::make_box(&in_root, "pic_hero", {-230.0f, 0.0f}, {70.0f, 70.0f});
    auto* pic = pic_obj->add_component<ns_pic::pic_hero>();
    pic->set_img_pic(pic_obj->add_component<engine::ui::image>());
    pic->set_badge_widget(make_badge(pic_obj, {24.0f, 24.0f}));
    w.pic_hero = pic;
    const char* names[3] = {"img_soldier1", "img_soldier2", "img_soldier3"};
    for (int i = 0; i < 3; ++i) w.img_soldier[i] = kit::make_image(&in_root, names[i], {150.0f + 75.0f * i, 0.0f}, {64.0f, 64.0f});
  }
  content->set_widgets(w);
  row->set_rank_item(content);
  auto* btn = in_root.add_component<engine::ui::button>();
  // The click handler holds a ref and tests it when clicked, instead of relying on a raw pointer
  // captured at build time.
  engine::ref<rank_item> target(content);
  btn->on_click().add([target] {
    if (target) target->onProfileClick();
  });
}

ranker* rank_builders::make_ranker(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                   bool in_with_soldiers) {
  auto* root = kit::make_box(in_parent, in_name, in_pos, {240.0f, 300.0f});
  auto* r = root->add_component<ranker>();
  ranker::widgets w;
  w.transform_hero = kit::make_box(root, "transform_hero", {0.0f, -40.0f}, {120.0f, 160.0f});
  if (in_with_soldiers) {
    const char* names[3] = {"transform_soldier1", "transform_soldier2", "transform_soldier3"};
    // The soldiers stand at x = -80, 0 and 80, below the hero.
    for (int i = 0; i < 3; ++i) w.transform_soldier[i] = kit::make_box(root, names[i], {-80.0f + 80.0f * i, -120.0f}, {70.0f, 90.0f});
  }
  auto* info = kit::make_box(root, "game_obj_info", {0.0f, 100.0f}, {240.0f, 100.0f});
  w.game_obj_info = info;
  w.txt_rank = make_rich_text(info, "txt_rank", {0.0f, 34.0f}, {220.0f, 30.0f});
  w.txt_name = make_rich_text(info, "txt_name", {0.0f, 0.0f}, {220.0f, 30.0f});
  w.txt_desc = make_rich_text(info, "txt_desc", {0.0f, -34.0f}, {220.0f, 30.0f});
  w.badge = make_badge(info, {-100.0f, 34.0f});
  r->set_widgets(w);
  kit::make_hit_area(*root);
  auto* btn = root->add_component<engine::ui::button>();
  engine::ref<ranker> target(r);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
  return r;
}

// Repeats the sizes and offsets of item::build (rank at -320, picture at -230, name at -90,
// soldiers from 150 in steps of 75), so the own line's columns match the list rows; a change to
// one layout belongs in the other too. Only the crown at -370 and the tinted background are extra.
my_record* rank_builders::make_my_record(engine::game_object* in_parent, engine::vec2 in_pos, bool in_is_pictured) {
  auto* root = kit::make_box(in_parent, "my_record", in_pos, {760.0f, 90.0f});
  root->add_component<engine::ui::image>()->set_color(engine::color(0.2f, 0.4f, 0.9f, 0.25f));
  auto* m = root->add_component<my_record>();
  my_record::widgets w;
  w.row.txt_rank = make_rich_text(root, "txt_rank", {-320.0f, 0.0f}, {100.0f, 40.0f});
  w.row.txt_name = make_rich_text(root, "txt_name", {-90.0f, 16.0f}, {320.0f, 36.0f});
  w.row.txt_desc = make_rich_text(root, "txt_desc", {-90.0f, -20.0f}, {320.0f, 32.0f});
  w.img_crown = kit::make_image(root, "img_crown", {-370.0f, 0.0f}, {40.0f, 40.0f});
  if (in_is_pictured) {
    auto* pic_obj = kit::make_box(root, "pic_hero", {-230.0f, 0.0f}, {70.0f, 70.0f});
    auto* pic = pic_obj->add_component<ns_pic::pic_hero>();
    pic->set_img_pic(pic_obj->add_component<engine::ui::image>());
    pic->set_badge_widget(make_badge(pic_obj, {24.0f, 24.0f}));
    w.row.pic_hero = pic;
    const char* names[3] = {"img_soldier1", "img_soldier2", "img_soldier3"};
    for (int i = 0; i < 3; ++i) w.row.img_soldier[i] = kit::make_image(root, names[i], {150.0f + 75.0f * i, 0.0f}, {64.0f, 64.0f});
  }
  m->set_widgets(w);
  auto* btn = root->add_component<engine::ui::button>();
  engine::ref<my_record> target(m);
  btn->on_click().add([target] {
    if (target) target->onProfileClick();
  });
  return m;
}

}  // namespace ns_ranking::manage
