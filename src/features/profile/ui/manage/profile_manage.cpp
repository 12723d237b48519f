/*
 * Builds the player's own profile popup and runs its five tab pages. The object names given in
 * build are looked up again in init, so they and the TABS table have to agree. On opening,
 * set_info checks the uid, refreshes the hero's numbers, fills the title and header and ends in
 * set_part, which selects a page and passes it the hero and team. A tab click takes the same last
 * step, so a page is handed its data whenever it is chosen.
 */
#include "src/features/profile/ui/manage/profile_manage.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/chat/ui/chat_widgets.h"
#include "src/features/dungeon/ui/overview/deck.h"
#include "src/features/profile/ui/manage/overview.h"
#include "src/features/profile/ui/manage/part_badge.h"
#include "src/features/profile/ui/manage/part_values.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_profile::manage {

namespace {

using team_type = ns_team::team_enum::team_type;

// Joins one page kind to the name of its tab object, the name of its page object and the text key
// of its label.
struct tab_row {
  manage_type type;
  const char* tab;
  const char* part;
  const char* label;
};
// The order here is also the order of the tabs from left to right, since build places them by
// index.
constexpr tab_row TABS[] = {
    {manage_type::STAT, "item_stat", "part_stat", "STAT"},
    {manage_type::PROPERTY, "item_property", "part_property", "PROPERTY"},
    {manage_type::BERSERKER, "item_berserker", "part_berserker", "BERSERKER"},
    {manage_type::RECORD, "item_record", "part_record", "RECORD"},
    {manage_type::BADGE, "item_badge", "part_badge", "BADGE"},
};

}  // namespace

void profile_manage::init() {
  part_base_ = std::make_unique<part_base<type>>();
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, overview_.get(), "overview");
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  // The tab bar is a child of contents, not of the window, so without contents neither tabs nor
  // pages are registered.
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  if (tab) {
    for (const tab_row& r : TABS) part_base_->add_owner_tab(this, r.type, &tab->transform(), r.tab, lang.get_text(r.label));
  }
  if (contents) {
    for (const tab_row& r : TABS) part_base_->add_part(r.type, &contents->transform(), r.part);
  }
}

bool profile_manage::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p || p->uid.empty()) return false;
  game_info_mgr& info = game_info_mgr::instance();
  // Up to here no member has changed, so a refused uid leaves the popup's stored hero and team as
  // they were.
  if (p->uid != info.uid()) {
    // Only the player's own profile exists; another player's is for later.
    game_mgr::instance().show_coming_soon_popup("");
    return false;
  }
  uid_ = p->uid;
  team_ = team_type::MY_TEAM;
  hero_info_ = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero_info_) return false;
  // Stats and global buffs are brought up to date before set_part, because the rows read them
  // while they are being drawn.
  hero_info_->refresh_stat(team_type::MY_TEAM, true, true);
  ns_global_buff::global_buff_mgr::instance().refresh_all(ns_scene::scene_enum::index::GAME, team_type::MY_TEAM, false);
  // The nickname is escaped so that markup characters in it appear as plain text.
  if (txt_title_) txt_title_->set_text(util_mgr::instance().escape_rich_text(info.nickname()));
  if (overview_) overview_->set_me();
  set_part(p->tab);
  return true;
}

void profile_manage::onClickTab(type in_type) {
  // A click turned down here makes no sound and leaves the current page alone.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool profile_manage::set_part(type in_type) {
  if (!part_base_) return false;
  // The type is set first because the refresh goes to whichever page is current. The value pages
  // look for exactly a page_params in the list, so wrapping another type here would leave the
  // hero-based ones unrefreshed.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(popup::with(page_params{hero_info_, team_}));
  return true;
}

void profile_manage::dispose() {
  // The pages are disposed before the popup's own clean-up; the pointer is still null if init has
  // not run.
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

// --- templates ---

namespace {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

constexpr vec2 PAGE = {680.0f, 560.0f};

// Makes a page object of the shared size with a list filling it. The name has to equal the part
// name in TABS, or init cannot find the page.
template <class Page>
Page* make_value_page(game_object* in_contents, const char* in_name) {
  auto* obj = kit::make_box(in_contents, in_name, {0.0f, -250.0f}, PAGE);
  auto* page = obj->add_component<Page>();
  page->set_list(kit::make_list<value_list>(obj, value_list::ITEM_TEMPLATE, {0.0f, 0.0f}, PAGE));
  return page;
}

}  // namespace

void profile_manage::register_templates() {
  // These are the same keys that build passes to make_list, so each list finds the builder of its
  // own row.
  engine::templates::add(value_list::ITEM_TEMPLATE, &value_item::build);
  engine::templates::add(badge::list::ITEM_TEMPLATE, &badge::item::build);
}

void profile_manage::build(game_object& in_root) {
  auto* window = kit::make_popup_window(in_root, {1000.0f, 1180.0f});
  auto* p = in_root.add_component<profile_manage>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 550.0f}, {700.0f, 56.0f}, kit::CENTRED);

  auto* header_obj = kit::make_box(window, "overview", {0.0f, 330.0f}, {960.0f, 380.0f});
  auto* header = header_obj->add_component<overview>();
  overview::widgets hw;
  hw.pic = ns_chat::widgets::make_pic_hero(header_obj, "pic", {-380.0f, 120.0f}, {140.0f, 140.0f});
  hw.txt_name = kit::make_text(header_obj, "txt_name", {-90.0f, 160.0f}, {420.0f, 44.0f});
  hw.txt_lv = kit::make_text(header_obj, "txt_lv", {-90.0f, 120.0f}, {420.0f, 40.0f});
  hw.txt_stage = kit::make_text(header_obj, "txt_stage", {-90.0f, 80.0f}, {420.0f, 40.0f});
  hw.txt_badge = kit::make_text(header_obj, "txt_badge", {300.0f, 120.0f}, {300.0f, 40.0f});
  hw.deck = ns_dungeon::overview::deck::build_panel(header_obj, {0.0f, -110.0f});
  header->set_widgets(hw);

  auto* contents = kit::make_box(&in_root, "contents", {0.0f, 0.0f}, {960.0f, 1180.0f});
  auto* tab = kit::make_box(contents, "tab", {0.0f, 90.0f}, {960.0f, 64.0f});
  // Centres step by 190 from -380 to 380, and a width of 180 leaves a gap of 10 between tabs. The
  // count has to match the rows of TABS.
  for (int i = 0; i < 5; ++i) {
    kit::make_tab(tab, TABS[i].tab, {-380.0f + 190.0f * static_cast<float>(i), 0.0f}, {180.0f, 56.0f});
  }
  make_value_page<stat::part_stat>(contents, "part_stat");
  auto* property = make_value_page<property::part_property>(contents, "part_property");
  // The button is a child of the PROPERTY page's object, so it disappears when that object is
  // hidden.
  kit::make_button(&property->game_obj(), "btn_strong_weak", {260.0f, 310.0f}, property,
                   &property::part_property::onStrongWeakClick, {160.0f, 50.0f},
                   lang_mgr::instance().get_text("PROPERTY"));
  make_value_page<berserker::part_berserker>(contents, "part_berserker");
  make_value_page<record::part_record>(contents, "part_record");
  // The badge page has its own list and row types, so it is put together by hand at the same place
  // and size as the others.
  auto* badge_obj = kit::make_box(contents, "part_badge", {0.0f, -250.0f}, PAGE);
  auto* badge_page = badge_obj->add_component<badge::part_badge>();
  badge_page->set_list(kit::make_list<badge::list>(badge_obj, badge::list::ITEM_TEMPLATE, {0.0f, 0.0f}, PAGE));

  // The cast makes the target's type match the class that onCloseClick is named through.
  kit::make_button(window, "btn_close", {450.0f, 550.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick, {60.0f, 60.0f});
  p->set_widgets(title, header);
}

}  // namespace ns_profile::manage
