/*
 * Runs the mode-selection popup from opening to tap. The tab named in the popup's parameters, or a
 * tapped one, goes to set_part, which selects the page and refreshes it; the page builds its list
 * on first showing and redraws the cells later. A list entry holds just a tab and an index, from
 * which the cell looks up its texts and key when drawn and picks the manager to call when tapped.
 * The page registry has to be created before tabs and pages are registered on it. The two alarm
 * classes at the end work apart from this path, recounting on quest and goods events.
 */
#include "src/features/dungeon/ui/select/dungeon_select.h"

#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/pvp/converter_scene_pvp_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/scene_game/ui/menu_alarm.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_dungeon::select {

namespace {

using dungeon = dungeon_enum::index;
using scene = ns_scene::scene_enum::index;
using goods = ns_goods::goods_enum::goods_type;

// The dungeons the DUNGEON tab lists, in order; the gate dungeon is never listed.
constexpr dungeon LISTED[] = {dungeon::DWARF, dungeon::FLAME, dungeon::VORUN};

std::string white(const std::string& in_value) { return util_mgr::instance().str_color(in_value, "#FFFFFF"); }

// "- <caption> : <value in white>".
std::string line(const char* in_caption, const std::string& in_value) {
  // With a caption text of "Reward" and the value "5" the result reads "- Reward : 5", the value
  // wrapped by white(); a text that shows this line has to accept rich text.
  return lang_mgr::fill_placeholders("- {0} : {1}", {lang_mgr::instance().get_text(in_caption), white(in_value)});
}

std::string goods_name(goods in_goods) {
  return ns_reward::reward_mgr::instance().str_reward(ns_reward::reward_enum::type::GOODS, static_cast<int>(in_goods));
}

// May be null, so make_items tests the pointer before asking it about a scene.
ns_scene::scene_mgr* scenes() { return ns_scene::scene_mgr::instance(); }

}  // namespace

// ---- Cells.

bool item::refresh() {
  if (!data()) return false;
  switch (data()->tab) {
    case tab_type::DUNGEON:
      return refresh_dungeon(static_cast<dungeon>(data()->index));
    case tab_type::PVP:
      return refresh_pvp();
    case tab_type::RAID:
      return refresh_raid();
  }
  return false;
}

// Title, reward and level line are all taken from the one level computed here, so they agree with
// each other.
bool item::refresh_dungeon(dungeon in_dungeon) {
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  // The floor of 1 covers a dungeon with no level yet: a last level of 0 is shown, and its reward
  // looked up, as level 1.
  const int lv = std::max(1, mgr.get_last_lv(in_dungeon));
  if (img_pic_) {
    const engine::sprites::sprite_ptr sprite = mgr.get_sprite(in_dungeon);
    if (sprite) img_pic_->set_sprite(sprite);
    // Without a sprite the picture is hidden rather than left showing whatever the image held
    // before.
    util_mgr::instance().set_visible_obj(img_pic_.get(), sprite != nullptr);
  }
  if (txt_title_) txt_title_->set_text(lang_mgr::fill_placeholders("{0} {1}", {mgr.str_name(in_dungeon), mgr.str_lv(lv)}));
  if (txt_desc_) {
    const std::shared_ptr<ns_reward::reward_data> reward = mgr.get_reward_data(in_dungeon, lv);
    // A level without reward data yields an empty string, so the description is then the level
    // line followed by a bare line break.
    const std::string reward_line =
        reward ? line("STAGE_REWARD", ns_reward::reward_mgr::instance().str_reward(reward.get(), false)) : std::string();
    txt_desc_->set_text(
        lang_mgr::fill_placeholders("{0}\n{1}", {line("DUNGEON_LV", util_mgr::instance().str_num(lv)), reward_line}));
  }
  if (key_) key_->set_info(mgr.get_key_index(in_dungeon));
  return true;
}

bool item::refresh_pvp() {
  // PvP has no picture of its own yet, nor a reward to name.
  util_mgr::instance().set_visible_obj(img_pic_.get(), false);
  if (txt_title_) txt_title_->set_text(ns_pvp::pvp_mgr::instance().str_name(scene::PVP_BASIC));
  if (key_) key_->set_info(goods::KEY_PVP_BASIC);
  return true;
}

bool item::refresh_raid() {
  util_mgr::instance().set_visible_obj(img_pic_.get(), false);
  if (txt_title_) txt_title_->set_text(lang_mgr::instance().get_text("RAID_NIGHT_CAT"));
  // Names the kind of goods without an amount, unlike the dungeon cell, whose reward text is made
  // from the level's reward data.
  if (txt_desc_) txt_desc_->set_text(line("REWARD", goods_name(goods::STAR_STONE)));
  if (key_) key_->set_info(goods::KEY_RAID);
  return true;
}

void item::onClick() {
  // The scrolling test keeps a drag that ends on a cell from opening that cell's mode.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  if (data()->tab == tab_type::DUNGEON) {
    // Through the dungeon's scene and back, so a dungeon without a scene opens nothing.
    const converter_scene_dungeon_mgr& convert = converter_scene_dungeon_mgr::instance();
    // NONE returns before the click sound, so such a cell stays silent as well as closed.
    const dungeon d = convert.get_dungeon_index(convert.get_scene_index(static_cast<dungeon>(data()->index)));
    if (d == dungeon::NONE) return;
    ns_sound::sound_helper::instance().play_effect_btn_click();
    dungeon_mgr::instance().show_overview(d);
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (data()->tab == tab_type::PVP) {
    // The cast undoes the one in make_items, which stored the PvP enum value as an int; the tab is
    // what tells which enum the index belongs to.
    ns_pvp::pvp_mgr::instance().show_overview(static_cast<ns_pvp::pvp_enum::index>(data()->index));
    return;
  }
  if (data()->tab == tab_type::RAID) {
    // The index is not read here, since the raid entry is stored with a plain 0.
    ns_raid_nightcat::raid_nightcat_mgr::instance().show_lobby();
    return;
  }
  game_mgr::instance().show_coming_soon_popup(txt_title_ ? txt_title_->get_text() : std::string());
}

// A widget may be null: the template leaves the key empty when its own template cannot be
// instantiated, and the refresh methods then skip the counter.
void item::set_widgets(const widgets& in_w) {
  img_pic_ = in_w.img_pic;
  txt_title_ = in_w.txt_title;
  txt_desc_ = in_w.txt_desc;
  key_ = in_w.key;
}

// Returning false before the list is set up matters to part_select, which takes it as "not built
// yet" and tries again at the next refresh.
bool list::make_items(tab_type in_tab) {
  if (!data_items()) return false;
  // Clears the old entries first, so a repeated call replaces the cells instead of appending a
  // second set.
  RecycleAll();
  const ns_scene::scene_mgr* s = scenes();
  switch (in_tab) {
    case tab_type::DUNGEON:
      for (dungeon d : LISTED) {
        const scene at = converter_scene_dungeon_mgr::instance().get_scene_index(d);
        // The entry stores the dungeon's enum value, not its position in LISTED, because
        // item::refresh and onClick cast it straight back. A dungeon that maps to no scene, or to
        // one the scene manager does not count as a dungeon, gets no cell, and the next one takes
        // its place in the row.
        if (at != scene::NONE && s && s->is_dungeon(at)) AddDataItem(std::make_shared<item_data>(in_tab, static_cast<int>(d)));
      }
      break;
    case tab_type::PVP: {
      const scene at = converter_scene_pvp_mgr::instance().get_scene_index(ns_pvp::pvp_enum::index::BASIC);
      if (at != scene::NONE && s && s->is_pvp_scene(at)) {
        AddDataItem(std::make_shared<item_data>(in_tab, static_cast<int>(ns_pvp::pvp_enum::index::BASIC)));
      }
      break;
    }
    case tab_type::RAID:
      // The nightcat raid, the only one.
      if (s && s->is_raid(scene::RAID_NIGHTCAT)) AddDataItem(std::make_shared<item_data>(in_tab, 0));
      break;
  }
  // One view update for the whole batch, after the last entry is in.
  ViewUpdate(true);
  return true;
}

// ---- Pages.

bool part_select::refresh(const obj_list&) {
  if (!did_make_) {
    // The flag takes the result of the build, so it stays false after a failed attempt and a later
    // refresh builds again instead of redrawing an empty list.
    did_make_ = make_list();
    return did_make_;
  }
  return refresh_list();
}

bool part_select::make_list() { return list_ && list_->make_items(tab_); }

bool part_select::refresh_list() {
  if (!list_) return false;
  // Redraws from the entries already made; which modes are listed was settled by make_items.
  list_->refresh(nullptr);
  return true;
}

// ---- The popup.

void dungeon_select::init() {
  // Must come first: init_tab and init_part both give up without the registry, and their results
  // are not checked here.
  part_base_ = std::make_unique<part_base<tab_type>>();
  init_tab();
  init_part();
}

// Finds its objects by name, so "contents", "tab" and the three item names must match those given
// in dungeon_select::build. The captions are fetched once, here.
bool dungeon_select::init_tab() {
  const util_mgr& u = util_mgr::instance();
  engine::game_object* contents = u.find_game_obj(&transform(), "contents");
  engine::game_object* tab = contents ? u.find_game_obj(&contents->transform(), "tab") : nullptr;
  if (!tab || !part_base_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_->add_owner_tab(this, tab_type::DUNGEON, &tab->transform(), "item_dungeon", lang.get_text("MENU_DUNGEON"));
  part_base_->add_owner_tab(this, tab_type::PVP, &tab->transform(), "item_pvp", lang.get_text("MENU_PVP"));
  part_base_->add_owner_tab(this, tab_type::RAID, &tab->transform(), "item_raid", lang.get_text("RAID"));
  return true;
}

// The pages sit directly under "contents", beside the "tab" box and not inside it. Each uses the
// same tab_type as its tab, which is what ties the two together.
bool dungeon_select::init_part() {
  engine::game_object* contents = util_mgr::instance().find_game_obj(&transform(), "contents");
  if (!contents || !part_base_) return false;
  part_base_->add_part(tab_type::DUNGEON, &contents->transform(), "part_dungeon");
  part_base_->add_part(tab_type::PVP, &contents->transform(), "part_pvp");
  part_base_->add_part(tab_type::RAID, &contents->transform(), "part_raid");
  return true;
}

bool dungeon_select::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  // Goes to set_part directly and not through onClickTab, so opening the popup plays no click
  // sound from here and is not held back by did_click.
  set_part(p->tab);
  return true;
}

void dungeon_select::onClickTab(tab_type in_type) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool dungeon_select::set_part(tab_type in_type) {
  if (!part_base_) return false;
  // The type is set before the refresh because the refresh acts on the current part; in the other
  // order the page being left would be redrawn.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

void dungeon_select::dispose() {
  // Events go first and the base class last, with the registry disposed in between while the
  // popup's own part is still standing.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

// ---- The tabs' dots.

bool tab_alarm_dungeon::is_enable_dungeon_dwarf() { return ns_scene_game::menu_alarm_dungeon::is_enable_dungeon_dwarf(); }
bool tab_alarm_dungeon::is_enable_dungeon_flame() { return ns_scene_game::menu_alarm_dungeon::is_enable_dungeon_flame(); }
bool tab_alarm_dungeon::is_enable_dungeon_vorun() { return ns_scene_game::menu_alarm_dungeon::is_enable_dungeon_vorun(); }

// A flag in the form of a count: with two or three dungeons ready the result is still 1, and the
// checks stop at the first that is ready.
int tab_alarm_dungeon::alarm_count() const {
  return is_enable_dungeon_dwarf() || is_enable_dungeon_flame() || is_enable_dungeon_vorun() ? 1 : 0;
}

bool tab_alarm_dungeon::add_event() {
  // Subscribes only if the base class accepted the call. remove_event must name the same two
  // handlers, since the events are handed this object's pointer.
  if (!alarm::add_event()) return false;
  ns_quest::quest_mgr::instance().event_refresh.add(this, &tab_alarm_dungeon::onQuestRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &tab_alarm_dungeon::onGoodsRefresh);
  return true;
}

bool tab_alarm_dungeon::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_quest::quest_mgr::instance().event_refresh.remove(this, &tab_alarm_dungeon::onQuestRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &tab_alarm_dungeon::onGoodsRefresh);
  return true;
}

// The same 0 or 1 as the dungeon dot, but from a single question to the PvP manager, and recounted
// on goods changes without listening to quests.
int tab_alarm_pvp::alarm_count() const { return ns_pvp_basic::pvp_basic_mgr::instance().is_play_enable(false) ? 1 : 0; }

bool tab_alarm_pvp::add_event() {
  if (!alarm::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &tab_alarm_pvp::onGoodsRefresh);
  return true;
}

bool tab_alarm_pvp::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &tab_alarm_pvp::onGoodsRefresh);
  return true;
}

}  // namespace ns_dungeon::select
