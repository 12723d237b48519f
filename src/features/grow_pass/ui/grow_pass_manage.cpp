/*
 * Builds the growth pass popup and keeps it in step with the selected track. build creates the
 * widgets, init finds the tabs among them by name, and set_info selects the first track shown. The
 * selected tab in part_base_ is the state everything is drawn from: tab clicks, pass refreshes and
 * shop refreshes all end in refresh, which hands the current track to the three panels. Taps on
 * rewards and on the pass go out to grow_pass_mgr and shop_mgr, and their refresh events bring the
 * outcome back to the screen.
 */
#include "src/features/grow_pass/ui/grow_pass_manage.h"

#include <string>

#include "engine/core/color.h"
#include "engine/resources/templates.h"
#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_grow_pass::manage {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
std::string product_id(track in_type) { return converter_grow_pass_product_mgr::instance().get_product_id(in_type); }

}  // namespace

// --- buy button and promotion ---

bool btn_pass_buy::set_info(track in_type) {
  // The result doubles as the button's visibility in promotion::set_info, so an owned pass hides
  // the button and leaves its old texts untouched.
  if (in_type == track::NONE || grow_pass_mgr::instance().have_pass(in_type)) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_title_.get(), grow_pass_mgr::str_type(in_type), "");
  const auto product = ns_shop::iap::iap_data_mgr::instance().get_item(product_id(in_type));
  u.set_text(txt_cost_.get(), product ? product->cost() : std::string(), "");
  return true;
}

std::string promotion::str_desc(track in_type) {
  std::string amount_line;
  const std::string id = product_id(in_type);
  // An empty id skips the catalogue lookup. Without a product or a first reward amount_line stays
  // empty, and the second line of the description is just "- ".
  const auto product = id.empty() ? nullptr : ns_shop::iap::iap_data_mgr::instance().get_item(id);
  if (product && !product->reward_items().empty() && product->reward_items().front()) {
    amount_line = lang_mgr::fill_placeholder(text("GROW_PASS_HELP3"), 0,
                                             util_mgr::instance().str_num(product->reward_items().front()->value()));
  }
  return lang_mgr::fill_placeholders("- {0}\n- {1}", {text("GROW_PASS_HELP2"), amount_line});
}

bool promotion::set_info(track in_type) {
  // Kept for onBuyClick, which receives no track of its own.
  grow_pass_type_ = in_type;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_name_.get(), grow_pass_mgr::str_type(in_type), "");
  u.set_text(txt_desc_.get(), str_desc(in_type), "");
  // The argument is evaluated first, so the texts are already filled in when the button becomes
  // visible.
  if (btn_pass_buy* buy = btn_buy_.get()) u.set_visible_obj(buy, buy->set_info(in_type));
  return true;
}

void promotion::onBuyClick() {
  // Ownership is asked again at the tap, because the button's visibility only reflects the last
  // redraw.
  if (grow_pass_mgr::instance().have_pass(grow_pass_type_)) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_shop::shop_mgr::instance().claim_product(product_id(grow_pass_type_));
}

// --- reward cells and lists ---

void pass_obj::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_reward_ = in_widgets.txt_reward;
  img_reward_ = in_widgets.img_reward;
  img_complete_ = in_widgets.img_complete;
  btn_take_ = in_widgets.btn_take;
}

bool pass_obj::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  // The outcome of these checks is not used: a cell lacking a widget still initialises.
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, img_reward_.get(), "img_reward");
  u.check_null(TAG, img_complete_.get(), "img_complete");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  return true;
}

// The row record is the only input, so a cell reused for another row is drawn from that row alone.
// Without a record set_info is not reached.
bool pass_obj::refresh() { return data() && set_info(data()->step, data()->is_premium); }

// Each mark is switched on or off explicitly, so nothing stays visible from a step this cell
// showed before. A null step returns before step_ changes, and the cell keeps its former contents.
bool pass_obj::set_info(const std::shared_ptr<ns_grow_pass::grow_pass_data>& in_step, bool in_is_premium) {
  if (!in_step) return false;
  step_ = in_step;
  is_premium_ = in_is_premium;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_title_.get(),
             lang_mgr::fill_placeholder(text("GROW_PASS_LV"), 0, ns_unit::unit_mgr::instance().str_lv(step_->target_lv())),
             "");
  // Claims are looked up by step index together with the premium flag, so the free and the premium
  // reward of one step are marked independently.
  u.set_visible_obj(img_complete_.get(),
                    grow_pass_info_mgr::instance().did_receive_reward(step_->index(), is_premium_));
  u.set_visible_obj(btn_take_.get(), grow_pass_mgr::instance().is_take_enable(step_.get(), is_premium_));
  const ns_reward::reward_data& reward = step_->reward(is_premium_);
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  u.set_text(txt_reward_.get(), rewards.str_reward(&reward, true), "");
  if (engine::ui::image* pic = img_reward_.get()) {
    const auto sprite = rewards.get_pic(&reward);
    pic->set_sprite(sprite);
    // A reward without a picture hides the image altogether.
    u.set_visible_obj(pic, sprite != nullptr);
  }
  return true;
}

void pass_obj::onTakeClick() {
  // step_ is null until the first successful set_info. The scrolling test keeps a press that
  // belongs to a list drag from claiming a reward.
  if (!step_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  grow_pass_mgr::instance().take(step_.get(), is_premium_);
}

bool reward_list::make_items(track in_type) {
  if (!data_items()) return false;
  // Emptied before the table is checked, so that a table without rows leaves an empty list and not
  // the previous track's cells.
  RecycleAll();
  const local_data& table = local_data::instance();
  if (!table.has_rows()) return false;
  // has_rows has already established that index_list is not null, which makes the dereference
  // valid.
  for (const int key : *table.index_list()) {
    auto step = table.get_data_using_index(key);
    // The table mixes all tracks in one sequence and is filtered here. With rows of tracks 1, 2, 1
    // and in_type 1, the first and third become items, in that order.
    if (!step || step->type() != in_type) continue;
    // is_premium is this list's own flag, set in build. Both lists walk the same steps, and the
    // flag decides which of a step's two rewards the cell shows.
    AddDataItem(std::make_shared<item_data>(std::move(step), is_premium));
  }
  // One view update after the loop covers all the added items.
  ViewUpdate(true);
  return true;
}

bool normal::set_list(track in_type) {
  reward_list* rows = list_.get();
  return rows && rows->make_items(in_type);
}

void premium::set_widgets(engine::ui::text* in_tab_name, engine::ui::text* in_help, reward_list* in_list) {
  txt_tab_name_ = in_tab_name;
  txt_help_ = in_help;
  list_ = in_list;
  util_mgr::instance().set_text(txt_help_.get(), "* " + text("GROW_PASS_HELP1"), "");
}

// The result speaks for the list only; the track name is set even when the track has no steps.
bool premium::set_info(track in_type) {
  util_mgr::instance().set_text(txt_tab_name_.get(), grow_pass_mgr::str_type(in_type), "");
  return set_list(in_type);
}

bool premium::set_list(track in_type) {
  reward_list* rows = list_.get();
  return rows && rows->make_items(in_type);
}

// --- the screen ---

void grow_pass_manage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, promotion_.get(), "promotion");
  u.check_null(TAG, normal_.get(), "normal");
  u.check_null(TAG, premium_.get(), "premium");
  part_base_ = std::make_unique<part_base<int>>();
  // "contents", "tab" and the "item_type_" names below must match those given in build; a renamed
  // object is not found here.
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tabs = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  // part_base_ exists by now, so set_part still works without tabs; there is just none registered
  // to click.
  if (!tabs) return;
  // n is at once the suffix of the object name, the number registered for the tab and the track
  // value: tab 3 is "item_type_3" and stands for static_cast<track>(3). Numbering therefore starts
  // at 1 here and in build.
  for (int n = 1; n <= grow_pass_mgr::TYPE_COUNT; ++n) {
    part_base_->add_owner_tab(this, n, &tabs->transform(), "item_type_" + std::to_string(n),
                              grow_pass_mgr::str_type(n));
  }
}

bool grow_pass_manage::add_event() {
  if (!popup::add_event()) return false;
  // Both events are given this object, so each add needs its matching remove in remove_event, with
  // the same handler.
  grow_pass_mgr::instance().event_refresh.add(this, &grow_pass_manage::onGrowPassRefresh);
  ns_shop::shop_mgr::instance().event_refresh.add(this, &grow_pass_manage::onShopRefresh);
  return true;
}

bool grow_pass_manage::remove_event() {
  if (!popup::remove_event()) return false;
  grow_pass_mgr::instance().event_refresh.remove(this, &grow_pass_manage::onGrowPassRefresh);
  ns_shop::shop_mgr::instance().event_refresh.remove(this, &grow_pass_manage::onShopRefresh);
  return true;
}

bool grow_pass_manage::set_info(const obj_list&) {
  // set_part's result is ignored: the view is counted and the popup opens even when nothing could
  // be drawn.
  set_part(grow_pass_mgr::instance().find_default_type());
  ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::GROW_PASS_VIEW, 1);
  return true;
}

bool grow_pass_manage::set_part(track in_type) {
  if (!part_base_) return false;
  // The tab has to change before refresh runs, because refresh takes no track and reads it back
  // from part_base_.
  part_base_->set_type(static_cast<int>(in_type), false);
  refresh();
  return true;
}

track grow_pass_manage::current_type() const {
  return part_base_ ? static_cast<track>(part_base_->current_type()) : track::NONE;
}

void grow_pass_manage::refresh() {
  const track current = current_type();
  if (current == track::NONE) return;
  // The panels' results are dropped on purpose of independence: a track without rows still gets
  // its name, description and price.
  if (promotion* p = promotion_.get()) p->set_info(current);
  if (normal* n = normal_.get()) n->set_info(current);
  if (premium* p = premium_.get()) p->set_info(current);
}

void grow_pass_manage::onClickTab(int in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Picks the int overload. Tapping the tab already selected is not filtered out and rebuilds both
  // lists.
  set_part(in_type);
}

void grow_pass_manage::onTakeAllClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  grow_pass_mgr::instance().take_all(current_type());
}

void grow_pass_manage::dispose() {
  // The registry was given this popup as the owner of its tabs, so it is disposed before the
  // popup's own teardown.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

// --- red dots ---

bool tab_alarm_grow_pass::add_event() {
  if (!alarm::add_event()) return false;
  grow_pass_mgr::instance().event_refresh.add(this, &tab_alarm_grow_pass::onGrowPassRefresh);
  // Steps open at a hero level, so gaining a level can make a reward claimable without any pass
  // event; the dot has to listen to both.
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.add(this, &tab_alarm_grow_pass::onHeroLvRefresh);
  return true;
}

bool tab_alarm_grow_pass::remove_event() {
  if (!alarm::remove_event()) return false;
  grow_pass_mgr::instance().event_refresh.remove(this, &tab_alarm_grow_pass::onGrowPassRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.remove(this, &tab_alarm_grow_pass::onHeroLvRefresh);
  return true;
}

int tab_alarm_grow_pass::alarm_count() const {
  // The dot tells whether something can be taken, not how much: five claimable rewards still count
  // as 1.
  return grow_pass_info_mgr::instance().has_take_enable_item(grow_pass_type) ? 1 : 0;
}

// --- templates ---

namespace {

using engine::game_object;
using kit = popup_template_kit;

constexpr engine::vec2 WINDOW = {1240.0f, 720.0f};
constexpr engine::vec2 CELL = {170.0f, 200.0f};
// A cell is 200 high and fits the list's 210. Before any spacing, 1180 / 170 gives six whole cells
// and most of a seventh, so longer tracks scroll.
constexpr engine::vec2 LIST = {1180.0f, 210.0f};

void build_pass_obj(game_object& root) {
  kit::make_row_root(root, CELL);
  auto& rt = engine::ui::rect_transform::of(root);
  // Anchor and pivot are both the top-left corner, so the cell's position is that of its own
  // top-left corner relative to its parent's.
  rt.set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rt.set_pivot({0.0f, 1.0f});
  auto* cell = root.add_component<pass_obj>();
  pass_obj::widgets w;
  // Measured from the cell's centre the half height is 100: the title spans 63 to 97 and the take
  // button -98 to -58, which leaves little room to enlarge either.
  w.txt_title = kit::make_text(&root, "txt_title", {0.0f, 80.0f}, {160.0f, 34.0f}, kit::CENTRED);
  w.img_reward = kit::make_image(&root, "img_reward", {0.0f, 20.0f}, {80.0f, 80.0f});
  w.txt_reward = kit::make_text(&root, "txt_reward", {0.0f, -40.0f}, {160.0f, 40.0f}, kit::CENTRED);
  // Shares the centre of the reward picture and is 10 larger each way, so the mark overlaps it.
  w.img_complete = kit::make_image(&root, "img_complete", {0.0f, 20.0f}, {90.0f, 90.0f});
  w.img_complete->set_color(engine::color::from_bytes(0x40, 0xC0, 0x60));
  // The button is bound to this cell's component, which is why the component is added before the
  // widgets.
  w.btn_take = kit::make_button(&root, "btn_take", {0.0f, -78.0f}, cell, &pass_obj::onTakeClick, {140.0f, 40.0f},
                                text("GROW_PASS_TAKE"));
  cell->set_widgets(w);
}

template <class Alarm>
void add_alarm(game_object* in_host, engine::vec2 in_pos, track in_type) {
  auto* dot = in_host->add_component<Alarm>();
  // The field defaults to NONE, which stands for any track, so a tab's dot must be given its own
  // track to avoid lighting up for the others.
  dot->grow_pass_type = in_type;
  // The alarm is handed the small image as its object, not the tab that hosts it.
  dot->set_game_obj_alarm(&kit::make_image(in_host, "img_alarm", in_pos, {16.0f, 16.0f})->game_obj());
}

}  // namespace

// The lists refer to their cell by this template name, so it must be registered before a list has
// to create one.
void register_templates() { engine::templates::add(PASS_OBJ_TEMPLATE, build_pass_obj); }

void grow_pass_manage::build(game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, WINDOW);
  // Added early because the take-all and close buttons below are bound to it.
  auto* p = in_root.add_component<grow_pass_manage>();
  auto* contents = kit::make_box(&in_root, "contents", {0.0f, 0.0f}, WINDOW);
  auto* tabs = kit::make_box(contents, "tab", {-40.0f, 320.0f}, {1140.0f, 56.0f});
  for (int n = 1; n <= grow_pass_mgr::TYPE_COUNT; ++n) {
    const std::string name = "item_type_" + std::to_string(n);
    // Tabs are 72 wide at a pitch of 76. With 15 tracks the centres run from -532 to -532 + 76 *
    // 14 = 532, so the row spans -568 to 568 inside a box reaching 570 each way. A sixteenth tab
    // would stick out.
    game_object* t = kit::make_tab(tabs, name.c_str(), {-532.0f + 76.0f * (n - 1), 0.0f}, {72.0f, 50.0f});
    add_alarm<tab_alarm_grow_pass>(t, {30.0f, 18.0f}, static_cast<track>(n));
  }

  auto* promo_obj = kit::make_box(contents, "promotion", {0.0f, 220.0f}, {1180.0f, 130.0f});
  auto* promo = promo_obj->add_component<promotion>();
  // The tap goes to promotion, which knows the selected track; btn_pass_buy only fills in the two
  // texts.
  auto* buy_btn = kit::make_button(promo_obj, "btn_buy", {460.0f, 0.0f}, promo, &promotion::onBuyClick,
                                   {220.0f, 90.0f});
  auto* buy = buy_btn->game_obj().add_component<btn_pass_buy>();
  buy->set_widgets(kit::make_text(&buy_btn->game_obj(), "txt_title", {0.0f, 20.0f}, {210.0f, 36.0f}, kit::CENTRED),
                   kit::make_text(&buy_btn->game_obj(), "txt_cost", {0.0f, -20.0f}, {210.0f, 36.0f}, kit::CENTRED));
  promo->set_widgets(kit::make_text(promo_obj, "txt_name", {-300.0f, 40.0f}, {520.0f, 40.0f}),
                     kit::make_text(promo_obj, "txt_desc", {-200.0f, -25.0f}, {720.0f, 80.0f}), buy);

  auto* normal_obj = kit::make_box(contents, "normal", {0.0f, 30.0f}, {1180.0f, 220.0f});
  auto* free_row = normal_obj->add_component<normal>();
  auto* free_list = kit::make_list<reward_list>(normal_obj, PASS_OBJ_TEMPLATE, {0.0f, 0.0f}, LIST);
  // Must be set before the first make_items, which copies the flag into each item.
  free_list->is_premium = false;
  free_row->set_list_view(free_list);

  auto* premium_obj = kit::make_box(contents, "premium", {0.0f, -220.0f}, {1180.0f, 270.0f});
  auto* paid_row = premium_obj->add_component<premium>();
  // Within contents this list spans y -345 to -135 and the free list -75 to 135. The take-all
  // button, at -220 + 115 = -105 and 44 high, spans -127 to -83 and so clears both. Moving a panel
  // or resizing LIST means checking these numbers again.
  auto* paid_list = kit::make_list<reward_list>(premium_obj, PASS_OBJ_TEMPLATE, {0.0f, -20.0f}, LIST);
  paid_list->is_premium = true;
  paid_row->set_widgets(kit::make_text(premium_obj, "txt_tab_name", {-420.0f, 115.0f}, {320.0f, 36.0f}, kit::MIDDLE_LEFT),
                        kit::make_text(premium_obj, "txt_help", {70.0f, 115.0f}, {540.0f, 36.0f}, kit::MIDDLE_LEFT), paid_list);
  // Take-all stands on the paid track's header line, between the two lists and outside both
  // boxes: a list's box takes every press inside it for its drag.
  kit::make_button(premium_obj, "btn_take_all", {470.0f, 115.0f}, p, &grow_pass_manage::onTakeAllClick,
                   {220.0f, 44.0f}, text("GROW_PASS_TAKE_ALL"));
  // The cast makes the target's type match the class of onCloseClick, which is a member of the
  // base popup.
  kit::make_button(window, "btn_close", {560.0f, 325.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {100.0f, 60.0f}, "X");
  p->set_widgets(promo, free_row, paid_row);
}

}  // namespace ns_grow_pass::manage
