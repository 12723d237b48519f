/*
 * Fills the text lines of a save record, either from a record passed in or from the live one
 * supplied by a hook. set_info hands each value to its setter, which formats it and sends it
 * through write to that line's label. Labels are optional: a line without one is skipped and the
 * others are still drawn. Level and chapter names also come from hooks.
 */
#include "src/app/popup/ui/save_record.h"

#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"

namespace {

// Joins the translated caption and the value, as in "Gold : 500" if the key's text is "Gold".
std::string pair_text(const char* in_key, const std::string& in_value) {
  return lang_mgr::instance().get_text(in_key) + " : " + in_value;
}

// Here the translated sentence holds the place for the number, so word order can differ by
// language.
std::string count_text(const char* in_key, std::int64_t in_value) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text(in_key), 0, util_mgr::instance().str_num(in_value));
}

// False means the label is not set; the setters pass this on.
bool write(engine::ref<engine::ui::text>& in_txt, const std::string& in_str) {
  if (!in_txt) return false;
  return util_mgr::instance().set_text(in_txt.get(), in_str, "");
}

// Empty for levels below 1 or when no hook is installed. Calling an empty std::function would
// throw.
std::string str_lv(int in_lv) {
  auto& h = save_record::hooks();
  return in_lv >= 1 && h.str_lv ? h.str_lv(in_lv) : std::string();
}

std::string str_chapter(int in_chapter) {
  auto& h = save_record::hooks();
  return in_chapter >= 1 && h.str_chapter ? h.str_chapter(in_chapter) : std::string();
}

}  // namespace

// One shared set for all records, created on first use.
save_record::service_hooks& save_record::hooks() {
  static service_hooks h;
  return h;
}

// The live record stays in a local so that the pointer given to set_info is valid for the whole
// call. False when the hook is missing or has no record.
bool save_record::set_info_client() {
  if (!hooks().live_record) return false;
  auto live = hooks().live_record();
  return live && set_info(&*live);
}

// The setters' results are ignored, so true means a record was given, not that every line was
// written.
bool save_record::set_info(const record* in_record_data) {
  if (!in_record_data) return false;
  const record& r = *in_record_data;
  // Gold is passed as a pointer and may be null, unlike the plain values below.
  set_gold(r.gold.get());
  set_starstone(r.star_stone);
  set_hero_lv(r.hero_lv);
  set_monster_hunt(r.monster_hunt);
  set_pick_normal_soldier_count(r.pick_normal_soldier);
  set_pick_normal_weapon_count(r.pick_normal_weapon);
  set_pick_normal_acc_count(r.pick_normal_acc);
  set_stage_current(r.current_lv, r.current_chapter, r.current_stage);
  set_stage_last(r.last_lv, r.last_chapter);
  return true;
}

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

// Level, chapter and stage are joined into one string for a single placeholder. An unknown level
// or chapter becomes empty but keeps its space, so the stage number still shows.
bool save_record::set_stage_current(int in_lv, int in_chapter, int in_stage) {
  const std::string where = str_lv(in_lv) + " " + str_chapter(in_chapter) + " " + std::to_string(in_stage);
  return write(txt_stage_current_,
               lang_mgr::fill_placeholder(lang_mgr::instance().get_text("RECORD_STAGE_CURRENT"), 0, where));
}

// Takes no stage number; only level and chapter fill the placeholder.
bool save_record::set_stage_last(int in_lv, int in_chapter) {
  const std::string where = str_lv(in_lv) + " " + str_chapter(in_chapter);
  return write(txt_stage_last_,
               lang_mgr::fill_placeholder(lang_mgr::instance().get_text("RECORD_STAGE_MAX"), 0, where));
}

// Returns a reference to the member itself, which lets set_txt assign through it. A new line needs
// its own case here, or it would fall through to the last-stage label.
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
      break;
  }
  return txt_stage_last_;
}

void save_record::set_txt(line in_line, engine::ui::text* in_txt) { slot(in_line) = in_txt; }
