/*
 * Fills a table of popup descriptions keyed by index and answers questions about them. The
 * constructor runs init, which empties the table and adds the rows through init_item, so a
 * finished object can be asked at once. The path, file name, layer and flag getters go through
 * get_item, and turn a missing row into a default: an empty string, POPUP or false. Those defaults
 * raise no error, so code that must tell a missing row from a real one has to check get_item for
 * null.
 */
#include "src/app/popup/util_popup_info.h"

namespace ns_popup {

// The results of init_item are not looked at here: a row refused for an empty name is simply
// absent, and its index then gets the getters' defaults. A new index needs a row in this list
// before it can open.
void util_popup_info::init() {
  items_.init();
  // After the index come folder, file name, layer and three flags, in this order: real popup,
  // goods show, add to the showing index list. The values true, false, true here make
  // is_real_popup and is_showing_index_list_add_enable true and is_goods_show_enable false. The
  // flags are plain bools, so a swapped pair still compiles.
  init_item(index::COMMON_POPUP, "common_popup", "common_popup", layer::POPUP_COMMON, true, false, true);
  init_item(index::COMMON_CONFIRM_POPUP, "common_popup", "common_confirm_popup", layer::POPUP_COMMON, true, false,
            true);
  // The one row whose first flag is false, so is_real_popup answers false for NOTICE even though
  // its row exists.
  init_item(index::NOTICE, "notice", "notice", layer::NOTICE, false, true, false);
  init_item(index::MISSION_MANAGE, "mission", "mission_manage", layer::POPUP, true, true, true);
  init_item(index::EXIT_CONFIRM, "session", "exit_confirm", layer::NOTICE, true, false, true);
  // Saving and loading both stay out of the showing index list: their last flag is false.
  init_item(index::SAVE_ING, "session", "save_ing", layer::POPUP_COMMON, true, false, false);
  init_item(index::LOAD_ING, "session", "load_ing", layer::POPUP_COMMON, true, false, false);
  init_item(index::SERVER_SAVE_CONFIRM, "session", "server_save_confirm", layer::POPUP_COMMON, true, false, true);
  // Same folder and layer as the save confirm above, but the last flag is false, so this one is
  // not for the showing index list.
  init_item(index::SERVER_LOAD_CONFIRM, "session", "server_load_confirm", layer::POPUP_COMMON, true, false, false);
  init_item(index::REWARD_TAKE_RESULT, "reward", "reward_take_result", layer::POPUP, true, true, true);
  init_item(index::REWARD_TAKE_RESULT_SINGLE, "reward", "reward_take_result_single", layer::POPUP, true, true, true);
  init_item(index::OFFLINE_MODE_RESULT, "offline_mode", "offline_mode_result", layer::POPUP_COMMON, true, true, false);
  init_item(index::REVIEW_REQUEST, "review", "review_request", layer::POPUP, true, false, true);
  // The full layer belongs to the row and does not follow from the word MANAGE: TROPHY_MANAGE has
  // POPUP_FULL, while MISSION_MANAGE and RANKING_MANAGE have POPUP.
  init_item(index::TROPHY_MANAGE, "trophy", "trophy_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::TROPHY_OVERVIEW, "trophy", "trophy_overview", layer::POPUP, true, false, true);
  init_item(index::TROPHY_OVERVIEW_HAVE, "trophy", "trophy_overview_have", layer::POPUP, true, false, true);
  init_item(index::TROPHY_REFUND, "trophy", "trophy_refund", layer::POPUP, true, false, true);
  init_item(index::COLLECTION_OVERVIEW, "collection", "collection_overview", layer::POPUP, true, false, true);
  // A file name cannot be worked out from its index: NICKNAME_MAKE maps to nickname_make_popup,
  // but ACCOUNT_MANAGE to plain account_manage. Ask get_filename instead of building the name.
  init_item(index::NICKNAME_MAKE, "user_account", "nickname_make_popup", layer::POPUP_COMMON, true, false, false);
  init_item(index::NICKNAME_CHANGE, "user_account", "nickname_change_popup", layer::POPUP, true, true, true);
  init_item(index::OPTION, "option", "option", layer::POPUP, true, true, true);
  init_item(index::SERVER_EXCEPTION, "session", "server_exception_popup", layer::NOTICE, true, false, false);
  init_item(index::DISCONNECT, "session", "disconnect_popup", layer::NOTICE, true, false, false);
  init_item(index::RELOGIN, "session", "relogin_popup", layer::NOTICE, true, false, false);
  init_item(index::UPDATE, "session", "update_popup", layer::NOTICE, true, false, false);
  init_item(index::UPDATE_MAJOR, "session", "update_major_popup", layer::NOTICE, true, false, false);
  // Of the three update popups only this one goes into the showing index list; UPDATE and
  // UPDATE_MAJOR pass false.
  init_item(index::UPDATE_MINOR, "session", "update_minor_popup", layer::NOTICE, true, false, true);
  init_item(index::ACCOUNT_MANAGE, "user_account", "account_manage", layer::POPUP, true, false, true);
  init_item(index::ACCOUNT_RESET, "user_account", "account_reset_popup", layer::POPUP, true, false, true);
  init_item(index::SERVICE_TERMS, "service_terms", "service_terms_popup", layer::POPUP_COMMON, true, false, false);
  init_item(index::HERO_MANAGE, "hero", "hero_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::EQUIPMENT_MANAGE, "equipment", "equipment_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::EQUIPMENT_ARMOR_TAKE, "equipment", "equipment_armor_take", layer::POPUP, true, false, true);
  init_item(index::EQUIPMENT_ARMOR_OVERVIEW, "equipment", "equipment_armor_overview", layer::POPUP, true, false, true);
  init_item(index::EQUIPMENT_ARMOR_OVERVIEW_HAVE, "equipment", "equipment_armor_overview_have", layer::POPUP, true,
            false, true);
  // The only equipment row with the goods flag on.
  init_item(index::EQUIPMENT_PROPERTY_CHANGE, "equipment", "equipment_property_change", layer::POPUP, true, true, true);
  init_item(index::SOLDIER_MANAGE, "soldier", "soldier_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::STAGE_SELECT, "stage", "stage_select", layer::POPUP_FULL, true, false, true);
  init_item(index::PICK_RESULT, "pick", "pick_result", layer::POPUP, true, true, true);
  init_item(index::PICK_PROB, "pick", "pick_prob", layer::POPUP, true, false, true);
  init_item(index::PICK_AD, "pick", "pick_ad", layer::POPUP, true, false, true);
  init_item(index::SHOP_MANAGE, "shop", "shop_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::PARTY_SAVE, "party", "party_save", layer::POPUP, true, false, true);
  init_item(index::PARTY_LOAD, "party", "party_load", layer::POPUP, true, false, true);
  init_item(index::PARTY_NAME_SET, "party", "party_name_set", layer::POPUP, true, false, true);
  init_item(index::AWAKENING_ABILITY_MANAGE, "awakening_ability", "awakening_ability_manage", layer::POPUP, true, false,
            true);
  init_item(index::AWAKENING_ABILITY_DETAIL, "awakening_ability", "awakening_ability_detail", layer::POPUP, true, false,
            true);
  init_item(index::RANKING_MANAGE, "ranking", "ranking_manage", layer::POPUP, true, false, true);
  init_item(index::CHAT_MANAGE, "chat", "chat_manage", layer::POPUP, true, false, true);
  init_item(index::CHAT_BLOCK_MANAGE, "chat", "chat_block_manage", layer::POPUP, true, false, true);
  init_item(index::CHAT_BLOCK_ME, "chat", "chat_block_me", layer::POPUP, true, false, true);
  init_item(index::PROFILE_MANAGE, "profile", "profile_manage", layer::POPUP, true, true, true);
  init_item(index::PROFILE_BRIEF, "profile", "profile_brief", layer::POPUP, true, false, true);
  init_item(index::PROFILE_MONSTER, "profile", "profile_monster", layer::POPUP, true, false, true);
  init_item(index::STORY_VIEWER, "story", "story_viewer", layer::POPUP, true, false, true);
  init_item(index::GROW_PASS_MANAGE, "grow_pass", "grow_pass_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::ATTENDANCE_MANAGE, "attendance", "attendance_manage", layer::POPUP_FULL, true, false, true);
  init_item(index::COUPON_USE, "coupon", "coupon_use", layer::POPUP, true, false, true);
  init_item(index::MESSAGE_BOX_MANAGE, "message_box", "message_box_manage", layer::POPUP, true, true, true);
  // Shares the stage folder with STAGE_SELECT but not its layer: a folder does not fix the layer
  // of the popups in it.
  init_item(index::STAGE_GUIDE_FAIL, "stage", "stage_guide_fail", layer::POPUP, true, false, true);
  init_item(index::SKILL_HERO_LEVELUP, "skill_hero", "skill_hero_levelup", layer::POPUP, true, true, true);
  init_item(index::PROPERTY_OVERVIEW, "property", "property_overview", layer::POPUP, true, false, true);
  init_item(index::BERSERKER_LEVELUP, "berserker", "berserker_levelup", layer::POPUP, true, true, true);
  init_item(index::GOODS_PERIOD_OVERVIEW_DWARF, "goods_period", "goods_period_overview_dwarf", layer::POPUP, true, true,
            true);
  init_item(index::GOODS_PERIOD_OVERVIEW_FLAME, "goods_period", "goods_period_overview_flame", layer::POPUP, true, true,
            true);
  init_item(index::GOODS_HELP, "goods", "goods_help", layer::POPUP, true, true, true);
  init_item(index::BADGE_TAKE, "badge", "badge_take", layer::POPUP, true, false, true);
  init_item(index::NEWBIE_BUFF_OVERVIEW, "newbie_buff", "newbie_buff_overview", layer::POPUP, true, false, true);
  init_item(index::BUFF_BLESS_OVERVIEW_GOLDY, "buff_bless", "buff_bless_overview_goldy", layer::POPUP, true, false,
            true);
  init_item(index::EVENT_OVERVIEW_HALLOWEEN, "event", "event_overview_halloween", layer::POPUP, true, false, true);
  init_item(index::EVENT_OVERVIEW_BLACKBALL, "event", "event_overview_blackball", layer::POPUP, true, false, true);
  init_item(index::EVENT_OVERVIEW_SANTA_SLIME, "event", "event_overview_santa_slime", layer::POPUP, true, false, true);
  init_item(index::EVENT_OVERVIEW_LUCKY_BAG, "event", "event_overview_lucky_bag", layer::POPUP, true, false, true);
  init_item(index::EVENT_OVERVIEW_DARK_SLIME, "event", "event_overview_dark_slime", layer::POPUP, true, false, true);
  // The table holds one row per index, so the second santa slime event has an index of its own; a
  // row added under the first one's index would replace it.
  init_item(index::EVENT_OVERVIEW_SANTA_SLIME2, "event", "event_overview_santa_slime2", layer::POPUP, true, false,
            true);
  init_item(index::CONNECT_CODE, "user_account", "connect_code", layer::POPUP, true, false, true);
  init_item(index::CONNECT_CODE_INPUT, "user_account", "connect_code_input", layer::POPUP_COMMON, true, false, true);
  // The dungeon pair of common popups has the same layer and flags as COMMON_POPUP and
  // COMMON_CONFIRM_POPUP; only folder and file names differ. Keep the two pairs in step when
  // changing one.
  init_item(index::DUNGEON_COMMON_POPUP, "dungeon", "dungeon_common_popup", layer::POPUP_COMMON, true, false, true);
  init_item(index::DUNGEON_COMMON_CONFIRM_POPUP, "dungeon", "dungeon_common_confirm_popup", layer::POPUP_COMMON, true,
            false, true);
  init_item(index::DUNGEON_SELECT, "dungeon", "dungeon_select", layer::POPUP_FULL, true, false, true);
  init_item(index::DUNGEON_ENTER, "dungeon", "dungeon_enter", layer::POPUP, true, false, true);
  // Same layer and flags as EXIT_CONFIRM, with the dungeon's own template.
  init_item(index::DUNGEON_EXIT_CONFIRM, "dungeon", "dungeon_exit_confirm", layer::NOTICE, true, false, true);
  init_item(index::DUNGEON_OVERVIEW_DWARF, "dungeon", "dungeon_overview_dwarf", layer::POPUP, true, false, true);
  // The dungeon result rows turn the usual flags round: goods show is on and the showing index
  // list is off, while the overview and sweep rows have them the other way. A new dungeon's result
  // row should match.
  init_item(index::DUNGEON_RESULT_DWARF, "dungeon", "dungeon_result_dwarf", layer::POPUP, true, true, false);
  init_item(index::DUNGEON_SWEEP_DWARF, "dungeon", "dungeon_sweep_dwarf", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_OVERVIEW_FLAME, "dungeon", "dungeon_overview_flame", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_RESULT_FLAME, "dungeon", "dungeon_result_flame", layer::POPUP, true, true, false);
  init_item(index::DUNGEON_SWEEP_FLAME, "dungeon", "dungeon_sweep_flame", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_OVERVIEW_GATE, "dungeon", "dungeon_overview_gate", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_RESULT_GATE, "dungeon", "dungeon_result_gate", layer::POPUP, true, true, false);
  init_item(index::DUNGEON_SWEEP_GATE, "dungeon", "dungeon_sweep_gate", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_OVERVIEW_VORUN, "dungeon", "dungeon_overview_vorun", layer::POPUP, true, false, true);
  init_item(index::DUNGEON_RESULT_VORUN, "dungeon", "dungeon_result_vorun", layer::POPUP, true, true, false);
  // Vorun has an info row where the other three dungeons have a sweep row, with the same layer and
  // flags.
  init_item(index::DUNGEON_INFO_VORUN, "dungeon", "dungeon_info_vorun", layer::POPUP, true, false, true);
  init_item(index::PVP_BASIC_OVERVIEW, "pvp_basic", "pvp_basic_overview", layer::POPUP, true, false, true);
  init_item(index::PVP_BASIC_RESULT, "pvp_basic", "pvp_basic_result", layer::POPUP, true, true, false);
  // The season and daily results leave goods show off, unlike PVP_BASIC_RESULT just above; all
  // three stay out of the showing index list.
  init_item(index::PVP_BASIC_SEASON_RESULT, "pvp_basic", "pvp_basic_season_result", layer::POPUP, true, false, false);
  init_item(index::PVP_BASIC_DAILY_RESULT, "pvp_basic", "pvp_basic_daily_result", layer::POPUP, true, false, false);
  // Index and file name differ here: LOBBY opens the template named raid_nightcat_overview, so a
  // search for the file by the index's name finds nothing.
  init_item(index::RAID_NIGHTCAT_LOBBY, "raid_nightcat", "raid_nightcat_overview", layer::POPUP, true, false, true);
  init_item(index::RAID_NIGHTCAT_RESULT, "raid_nightcat", "raid_nightcat_result", layer::POPUP, true, false, false);
  init_item(index::RAID_NIGHTCAT_RESULT_PERIOD, "raid_nightcat", "raid_nightcat_result_period", layer::POPUP, true,
            false, false);
}

// Checks the names, then builds the popup_info and hands back the table's own answer from add.
// Layer and flags are taken as given.
bool util_popup_info::init_item(index in_type, const std::string& in_path, const std::string& in_filename,
                                layer in_layer, bool in_is_real_popup, bool in_is_goods_show_enable,
                                bool in_is_add_showing_index_list_enable) {
  // Since no row is stored with an empty name, an empty string from get_path or get_filename means
  // that the index has no row.
  if (in_path.empty() || in_filename.empty()) return false;
  // The row is held by shared_ptr, and get_item gives out the same object without copying it. A
  // caller who keeps the pointer keeps that row alive even after init has refilled the table.
  return items_.add(
      in_type, std::make_shared<popup_info>(in_path, in_filename, in_layer, in_is_real_popup, in_is_goods_show_enable,
                                            in_is_add_showing_index_list_enable));
}

std::shared_ptr<popup_info> util_popup_info::get_item(index in_type) const {
  // NONE is answered before the table is asked, so it stays null even if a row were added under
  // it.
  if (in_type == index::NONE) return nullptr;
  return items_.get_item(in_type);
}

// Returned by value, so the text stays valid whatever happens to the table later.
std::string util_popup_info::get_path(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->path() : std::string();
}

std::string util_popup_info::get_filename(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->filename() : std::string();
}

// POPUP is also the layer of many real rows, so this answer does not show whether the index is
// known.
util_popup_info::layer util_popup_info::get_layer(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->layer() : layer::POPUP;
}

// The null test comes first and short-circuits, so a missing row is never dereferenced. False
// therefore has two meanings: no row, or a row with the flag off, as for NOTICE.
bool util_popup_info::is_real_popup(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_real_popup();
}

bool util_popup_info::is_goods_show_enable(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_goods_show_enable();
}

// For example, LOAD_ING gives false from its row, NONE gives false for want of one, and OPTION
// gives true.
bool util_popup_info::is_showing_index_list_add_enable(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_showing_index_list_add_enable();
}

}  // namespace ns_popup
