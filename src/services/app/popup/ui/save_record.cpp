/*
 * Turns the figures of one save into translated lines of text. Both fill methods run the same
 * setters in the same order and differ just in where the values come from, so a local and a server
 * block read alike. A setter formats its value and passes it to write, which puts it into the text
 * wired for that line through set_txt. Wiring has to come before filling, because a value is not
 * kept for a text that arrives later.
 */
#include "src/services/app/popup/ui/save_record.h"

#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace {

// Joins label and value without a placeholder: a label "Gold" with the value "1500" reads "Gold :
// 1500".
std::string pair_text(const char* in_key, const std::string& in_value) {
  return lang_mgr::instance().get_text(in_key) + " : " + in_value;
}

// The translated text holds placeholder 0 for the number, so a language can put the count anywhere
// in its sentence.
std::string count_text(const char* in_key, std::int64_t in_value) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text(in_key), 0, util_mgr::instance().str_num(in_value));
}

// False for a line with no text wired, otherwise what set_text reports. The setters pass this on,
// but the two fill methods ignore it, so a missing line does not stop the ones after it.
bool write(engine::ref<engine::ui::text>& in_txt, const std::string& in_str) {
  if (!in_txt) return false;
  return util_mgr::instance().set_text(in_txt.get(), in_str, "");
}

// The level of hero DEVO in the player's roster; -1 while the roster holds no such hero.
int hero_devo_lv() { return ns_unit::hero::hero_info_mgr_my::instance().get_lv(ns_unit::hero::hero_enum::index::DEVO); }

std::string str_lv(int in_lv) { return ns_stage::stage_mgr::instance().str_lv(in_lv); }

std::string str_chapter(int in_chapter) { return ns_stage::stage_mgr::instance().str_chapter(in_chapter); }

}  // namespace

bool save_record::set_info_client() {
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  const ns_record::record_info_mgr& counts = ns_record::record_info_mgr::instance();
  const ns_stage::stage_info_mgr& stages = ns_stage::stage_info_mgr::instance();
  set_gold(wallet.gold());
  set_starstone(wallet.starstone());
  set_hero_lv(hero_devo_lv());
  set_monster_hunt(counts.hunt_monster_count());
  set_pick_normal_soldier_count(counts.pick_normal_soldier_count());
  set_pick_normal_weapon_count(counts.pick_normal_equipment_weapon_count());
  set_pick_normal_acc_count(counts.pick_normal_equipment_acc_count());
  set_stage_current(stages.current_lv(), stages.current_chapter(), stages.current_stage());
  set_stage_last(stages.last_lv(), stages.last_chapter());
  return true;
}

// Null is refused before anything is written, so the block then keeps what it showed. True means
// the record was read, not that every line was wired.
bool save_record::set_info(const ns_record::record_brief_data* in_record_data) {
  if (!in_record_data) return false;
  const ns_record::record_brief_data& r = *in_record_data;
  // The pointer may be null; set_gold accepts that, and the other lines are still filled.
  set_gold(r.gold().get());
  set_starstone(r.starstone());
  set_hero_lv(r.hero_lv());
  set_monster_hunt(r.monster_hunt_count());
  set_pick_normal_soldier_count(r.pick_normal_soldier_count());
  set_pick_normal_weapon_count(r.pick_normal_equipment_weapon_count());
  set_pick_normal_acc_count(r.pick_normal_equipment_acc_count());
  set_stage_current(r.stage_lv_current(), r.stage_chapter_current(), r.stage_stage_current());
  set_stage_last(r.stage_lv_last(), r.stage_chapter_last());
  return true;
}

// The text is tested before the value: no text gives false even for a null value, while a null
// value with a text gives true.
bool save_record::set_gold(const number* in_value) {
  if (!txt_gold_) return false;
  if (!in_value) return true;  // nothing to show: the line stays as it was
  return write(txt_gold_, pair_text("GOLD", in_value->ToString()));
}

bool save_record::set_starstone(std::int64_t in_value) {
  return write(txt_starstone_, pair_text("STAR_STONE", util_mgr::instance().str_num(in_value)));
}

bool save_record::set_hero_lv(int in_value) {
  return write(txt_hero_lv_, pair_text("HERO_LV", util_mgr::instance().str_num(in_value)));
}

bool save_record::set_monster_hunt(std::int64_t in_value) {
  return write(txt_monster_hunt_, pair_text("MISSION_HUNT", util_mgr::instance().str_num(in_value)));
}

bool save_record::set_pick_normal_soldier_count(std::int64_t in_value) {
  return write(txt_pick_normal_soldier_count_, count_text("RECORD_PICK_NORMAL_SOLDIER", in_value));
}

bool save_record::set_pick_normal_weapon_count(std::int64_t in_value) {
  return write(txt_pick_normal_weapon_count_, count_text("RECORD_PICK_NORMAL_WEAPON", in_value));
}

bool save_record::set_pick_normal_acc_count(std::int64_t in_value) {
  return write(txt_pick_normal_acc_count_, count_text("RECORD_PICK_NORMAL_ACC", in_value));
}

// Level, chapter and stage go as one string into placeholder 0. For (2, 3, 15) that is str_lv(2),
// a space, str_chapter(3), a space and "15"; the stage is a plain number.
bool save_record::set_stage_current(int in_lv, int in_chapter, int in_stage) {
  const std::string where = str_lv(in_lv) + " " + str_chapter(in_chapter) + " " + std::to_string(in_stage);
  return write(txt_stage_current_,
               lang_mgr::fill_placeholder(lang_mgr::instance().get_text("RECORD_STAGE_CURRENT"), 0, where));
}

bool save_record::set_stage_last(int in_lv, int in_chapter) {
  const std::string where = str_lv(in_lv) + " " + str_chapter(in_chapter);
  return write(txt_stage_last_,
               lang_mgr::fill_placeholder(lang_mgr::instance().get_text("RECORD_STAGE_MAX"), 0, where));
}

// Returns the member itself, not a copy, so that set_txt can assign to it.
engine::ref<engine::ui::text>& save_record::slot(line in_line) {
  switch (in_line) {
    case line::gold:
      return txt_gold_;
    case line::starstone:
      return txt_starstone_;
    case line::hero_lv:
      return txt_hero_lv_;
    case line::monster_hunt:
      return txt_monster_hunt_;
    case line::pick_soldier:
      return txt_pick_normal_soldier_count_;
    case line::pick_weapon:
      return txt_pick_normal_weapon_count_;
    case line::pick_acc:
      return txt_pick_normal_acc_count_;
    case line::stage_current:
      return txt_stage_current_;
    case line::stage_last:
      // Leaves the switch for the final return, which gives a path without a case a valid
      // reference too.
      break;
  }
  return txt_stage_last_;
}

// Replaces the text wired before, without writing to either; the new one shows its value at the
// next fill.
void save_record::set_txt(line in_line, engine::ui::text* in_txt) { slot(in_line) = in_txt; }
