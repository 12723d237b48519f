/*
 * Builds the object that shows one skill use and hands it to the complete callback. make first
 * tries an animated object loaded from a template file; failing that, it creates a timed object
 * directly, either of the skill's own class or of a general one chosen by show type. The loaded
 * route ends in onLoadComplete or onLoadFailed, so its four parameters travel in a list and are
 * unpacked there, while a timed object is finished inside make. Timed objects are held in
 * normal_items_ until dispose; animated ones are game objects, destroyed here when they cannot be
 * bound or are not taken.
 */
#include "src/model/battle/objects/skill_obj/skill_obj_factory.h"

#include "engine/resources/templates.h"
#include "src/model/battle/objects/skill_obj/skill_obj_dragon_fire.h"
#include "src/model/battle/objects/skill_obj/skill_obj_fire_line.h"
#include "src/model/battle/objects/skill_obj/skill_obj_fireball_type3.h"
#include "src/model/battle/objects/skill_obj/skill_obj_kenji.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mono.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"
#include "src/model/battle/objects/skill_obj/skill_obj_normal_each.h"
#include "src/model/battle/objects/skill_obj/skill_obj_pink_flare_three.h"
#include "src/framework/core/util_mgr.h"

namespace ns_skill_obj {

namespace {

using index = ns_skill::skill_enum::index;
using row_ptr = std::shared_ptr<ns_skill::skill_data>;
using data_ptr = std::shared_ptr<skill_obj_data>;

}  // namespace

// True means either that a template load was accepted or that a timed object was made and taken.
// In the first case the object comes through onLoadComplete, and a failure can still follow
// through failed_callback_.
bool skill_obj_factory::make(const row_ptr& in_skill_data, const data_ptr& in_data, const info_ptr& in_info,
                             int in_target_index) {
  // Both times must be above 0 for either kind of object: an effect time of 0.5 with a complete
  // time of 0 is refused before any load is asked for.
  if (!in_skill_data || !in_data || !in_info || in_info->effect_time() <= 0.0f || in_info->complete_time() <= 0.0f) {
    return false;
  }
  // An empty file name or a load that is not accepted falls through to the timed objects, so a
  // skill's own timed class is reached only when this returns false.
  if (make_mono_item(in_skill_data, in_data, in_info, in_target_index)) return true;
  std::shared_ptr<skill_obj_normal> item = make_normal_item(in_skill_data->index());
  // A skill with a class of its own is made whatever its show type; the others need EACH or ONE,
  // and any other show type makes nothing.
  if (!item) {
    switch (in_skill_data->show_type()) {
      case ns_skill::skill_enum::show_type::EACH:
        item = std::make_shared<skill_obj_normal_each>();
        break;
      case ns_skill::skill_enum::show_type::ONE:
        item = std::make_shared<skill_obj_normal_all>();
        break;
      default:
        return false;
    }
  }
  if (!item->init(in_skill_data, in_data, in_info, in_target_index)) return false;
  // Stored before the hand-over because the callback gets a raw pointer: this list keeps the
  // object alive once the local handle is gone.
  normal_items_.push_back(item);
  return dispatch_complete(item.get());
}

bool skill_obj_factory::make_mono_item(const row_ptr& in_skill_data, const data_ptr& in_data, const info_ptr& in_info,
                                       int in_target_index) {
  if (!in_skill_data || !in_data || !in_info || in_skill_data->filename().empty()) return false;
  std::string path = PATH_FORMAT;
  // PATH_FORMAT has to contain "{0}": without it find returns npos and replace throws
  // std::out_of_range. The 3 is the length of the marker.
  path.replace(path.find("{0}"), 3, in_skill_data->filename());
  // The order is fixed: skill row 0, request 1, presentation row 2, target index 3. onLoadComplete
  // and report_failed unpack by these positions, so a change here has to be made in both.
  const obj_list params = util_mgr::instance().make_obj_list(in_skill_data, in_data, in_info, in_target_index);
  return make_internal(path, params, false, false);
}

// Null is the ordinary answer for a skill without a class of its own and sends make on to the show
// type. The object returned is not bound to a use until make calls init.
std::shared_ptr<skill_obj_normal> skill_obj_factory::make_normal_item(index in_skill_index) const {
  switch (in_skill_index) {
    case index::PINK_FLARE_THREE: return std::make_shared<skill_obj_pink_flare_three>();
    case index::DRAGON_FIRE: return std::make_shared<skill_obj_dragon_fire>();
    case index::FIRE_LINE: return std::make_shared<skill_obj_fire_line>();
    case index::UNIQUE_HERO_KENJI: return std::make_shared<skill_obj_kenji>();
    case index::FIREBALL_TYPE3: return std::make_shared<skill_obj_fireball_type3>();
    default: return nullptr;
  }
}

void skill_obj_factory::onLoadComplete(const std::string& in_path, const template_ptr& in_item,
                                       const obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  // Too short a list cannot tell which use it belongs to, so the load ends here with neither an
  // object nor a failure report.
  if (!in_obj_list || in_obj_list->size() < PARAM_COUNT) return;
  const util_mgr& u = util_mgr::instance();
  const auto row = u.unpack<row_ptr>(in_obj_list, 0, nullptr);
  const auto data = u.unpack<data_ptr>(in_obj_list, 1, nullptr);
  const auto info = u.unpack<info_ptr>(in_obj_list, 2, nullptr);
  const int target_index = u.unpack<int>(in_obj_list, 3, -1);
  // A missing template leaves obj null and a missing obj leaves item null, so these cases, a
  // template without the component and a refused init all meet in the one branch below.
  engine::game_object* obj = in_item ? engine::templates::instantiate(in_item, nullptr) : nullptr;
  auto* item = obj ? obj->get_component<skill_obj_mono>() : nullptr;
  if (!item || !item->init(row, data, info, target_index)) {
    // The instance already exists when only the component or the binding is at fault; without this
    // it would stay behind with nobody holding it.
    if (obj) obj->destroy();
    report_failed(in_obj_list);
    return;
  }
  // The row is read without a test because init has run: skill_obj_abstract::init refuses a null
  // row. Naming therefore has to stay after it.
  obj->set_name(get_obj_name(row->index()));
  // An object that is not taken is destroyed, and no failure is reported for it.
  if (!dispatch_complete(item)) obj->destroy();
}

void skill_obj_factory::onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
  factory_abstract::onLoadFailed(in_path, in_obj_list);
  // The list of the request comes back with the failed load, so the report can still say which use
  // and target it was for.
  report_failed(in_obj_list);
}

void skill_obj_factory::report_failed(const obj_list& in_obj_list) const {
  // Both callbacks have to be set. dispose clears failed_callback_, so a load that fails after it
  // reports nothing.
  if (!failed_callback_ || !has_complete_callback()) return;
  const util_mgr& u = util_mgr::instance();
  const auto row = u.unpack<row_ptr>(in_obj_list, 0, nullptr);
  const auto data = u.unpack<data_ptr>(in_obj_list, 1, nullptr);
  // The presentation row is not passed on, so a missing one does not stop the report.
  if (!row || !data) return;
  failed_callback_(row, data, u.unpack<int>(in_obj_list, 3, -1));
}

void skill_obj_factory::dispose() {
  factory_abstract::dispose();
  failed_callback_ = nullptr;
  // Each object is disposed while the list still holds it; clear then gives up the factory's
  // share.
  for (const auto& item : normal_items_) item->dispose();
  normal_items_.clear();
}

// THUNDER gives "skill_THUNDER". The name depends on the index alone, so two objects of the same
// skill carry the same name.
std::string skill_obj_factory::get_obj_name(index in_skill_index) {
  return std::string("skill_") + get_index_name(in_skill_index);
}

// Written out by hand, as a C++ enum value has no name at run time. NONE, END and any number
// without a case give "NONE", so a new index needs its own case here or its objects are called
// "skill_NONE".
const char* skill_obj_factory::get_index_name(index in_skill_index) {
  switch (in_skill_index) {
    case index::FIREBALL_TYPE1: return "FIREBALL_TYPE1";
    case index::PINK_FLARE_THREE: return "PINK_FLARE_THREE";
    case index::CRITICAL_ADD_PASSIVE: return "CRITICAL_ADD_PASSIVE";
    case index::ATK_ADD_PASSIVE: return "ATK_ADD_PASSIVE";
    case index::ATK_SPEED_ADD: return "ATK_SPEED_ADD";
    case index::BLIZZARD: return "BLIZZARD";
    case index::SWORD_JUDGE: return "SWORD_JUDGE";
    case index::DRAGONS_CLAW: return "DRAGONS_CLAW";
    case index::IRONBALL: return "IRONBALL";
    case index::BLEEDING: return "BLEEDING";
    case index::TIME_TRAP: return "TIME_TRAP";
    case index::WATER_SHIELD: return "WATER_SHIELD";
    case index::SONATA: return "SONATA";
    case index::SHOCK: return "SHOCK";
    case index::HP_ADD_PASSIVE: return "HP_ADD_PASSIVE";
    case index::HEAL_PRING: return "HEAL_PRING";
    case index::DRAGON_FIRE: return "DRAGON_FIRE";
    case index::THUNDER: return "THUNDER";
    case index::THUNDER_EACH: return "THUNDER_EACH";
    case index::THUNDER_BLACK: return "THUNDER_BLACK";
    case index::THUNDER_BLACK_EACH: return "THUNDER_BLACK_EACH";
    case index::FIREBALL_EACH: return "FIREBALL_EACH";
    case index::DAMAGE_ADD_PROPERTY_WATER: return "DAMAGE_ADD_PROPERTY_WATER";
    case index::DAMAGE_ADD_PROPERTY_FIRE: return "DAMAGE_ADD_PROPERTY_FIRE";
    case index::DAMAGE_ADD_PROPERTY_LAND: return "DAMAGE_ADD_PROPERTY_LAND";
    case index::DAMAGE_ADD_PROPERTY_WIND: return "DAMAGE_ADD_PROPERTY_WIND";
    case index::DAMAGE_ADD_PROPERTY_BRIGHT: return "DAMAGE_ADD_PROPERTY_BRIGHT";
    case index::DAMAGE_ADD_PROPERTY_DARKNESS: return "DAMAGE_ADD_PROPERTY_DARKNESS";
    case index::BERSERKER_GAUGE_BUFF: return "BERSERKER_GAUGE_BUFF";
    case index::BERSERKER_TIME_BUFF: return "BERSERKER_TIME_BUFF";
    case index::GOLD_ADD: return "GOLD_ADD";
    case index::FIRE_LINE: return "FIRE_LINE";
    case index::POISON: return "POISON";
    case index::HEAL_MIU: return "HEAL_MIU";
    case index::DUNGEON_DWARF_KING_PROB_ADD: return "DUNGEON_DWARF_KING_PROB_ADD";
    case index::UNIQUE_MONSTER_DURAN: return "UNIQUE_MONSTER_DURAN";
    case index::POISON_AFTER_ATK: return "POISON_AFTER_ATK";
    case index::CURSE_AFTER_ATK: return "CURSE_AFTER_ATK";
    case index::PINK_FLARE: return "PINK_FLARE";
    case index::SHOCK_AFTER_ATK: return "SHOCK_AFTER_ATK";
    case index::MAKE_SLIME_HEDGEHOG: return "MAKE_SLIME_HEDGEHOG";
    case index::REVIVAL_ONE: return "REVIVAL_ONE";
    case index::CLOCKING: return "CLOCKING";
    case index::MAKE_GHOST: return "MAKE_GHOST";
    case index::BERSERKER: return "BERSERKER";
    case index::AGRO: return "AGRO";
    case index::SELF_DESTRUCT: return "SELF_DESTRUCT";
    case index::TORNADO_ATTACK: return "TORNADO_ATTACK";
    case index::SLOW: return "SLOW";
    case index::MAKE_MARTIN_MINI: return "MAKE_MARTIN_MINI";
    case index::MAKE_SWORD_SPIRIT: return "MAKE_SWORD_SPIRIT";
    case index::GRAVITY: return "GRAVITY";
    case index::BERSERKER_BLEEDING: return "BERSERKER_BLEEDING";
    case index::UNIQUE_HERO_CINDY: return "UNIQUE_HERO_CINDY";
    case index::MAKE_DWARF: return "MAKE_DWARF";
    case index::MAKE_POBI_GHOST: return "MAKE_POBI_GHOST";
    case index::WIND_PRESSURE: return "WIND_PRESSURE";
    case index::HEAL_RONI: return "HEAL_RONI";
    case index::UNIQUE_HERO_TORA: return "UNIQUE_HERO_TORA";
    case index::UNIQUE_HERO_KENJI: return "UNIQUE_HERO_KENJI";
    case index::MAKE_SKELETON_ARCHER: return "MAKE_SKELETON_ARCHER";
    case index::MAKE_BOSS_RANDOM: return "MAKE_BOSS_RANDOM";
    case index::PUMPKIN_BLOOD: return "PUMPKIN_BLOOD";
    case index::FIREBALL_TYPE2: return "FIREBALL_TYPE2";
    case index::UNIQUE_HERO_GOLDY: return "UNIQUE_HERO_GOLDY";
    case index::UNIQUE_SOLDIER_RICH: return "UNIQUE_SOLDIER_RICH";
    case index::GAIL_SWORD: return "GAIL_SWORD";
    case index::MAKE_SLIME_RANDOM: return "MAKE_SLIME_RANDOM";
    case index::AGRO_SQUAD: return "AGRO_SQUAD";
    case index::REVIVAL_ONE_AND_DEAD: return "REVIVAL_ONE_AND_DEAD";
    case index::UNIQUE_SOLDIER_ROBIN: return "UNIQUE_SOLDIER_ROBIN";
    case index::DEF_ADD: return "DEF_ADD";
    case index::RESISTANCE_ALL_ADD: return "RESISTANCE_ALL_ADD";
    case index::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST: return "REVIVAL_MYSELF_IF_BLACK_BALL_EXIST";
    case index::RUSH_ATTACK: return "RUSH_ATTACK";
    case index::FIREBALL_TYPE3: return "FIREBALL_TYPE3";
    case index::FLAT_MOVE_ATTACK: return "FLAT_MOVE_ATTACK";
    case index::SPLASH_AFTER_ATK: return "SPLASH_AFTER_ATK";
    case index::MAKE_GAME_OBJ_FROM_BULLET: return "MAKE_GAME_OBJ_FROM_BULLET";
    case index::MARTIN_KING_BOMB: return "MARTIN_KING_BOMB";
    case index::SELF_DESTRUCT_DRUM: return "SELF_DESTRUCT_DRUM";
    case index::SLOW_AFTER_ATK: return "SLOW_AFTER_ATK";
    case index::DAZZLE_AFTER_ATK: return "DAZZLE_AFTER_ATK";
    case index::BLEEDING_AFTER_ATK: return "BLEEDING_AFTER_ATK";
    case index::CRYSTAL_ATTACK: return "CRYSTAL_ATTACK";
    case index::STUN_AFTER_ATK: return "STUN_AFTER_ATK";
    case index::BLOOD_SUCKING_AFTER_ATK: return "BLOOD_SUCKING_AFTER_ATK";
    case index::THUNDER_RED: return "THUNDER_RED";
    case index::THUNDER_RED_EACH: return "THUNDER_RED_EACH";
    case index::CURSE: return "CURSE";
    case index::TRANSFORM_BOSS: return "TRANSFORM_BOSS";
    case index::STUN: return "STUN";
    case index::UNIQUE_SOLDIER_JOY: return "UNIQUE_SOLDIER_JOY";
    default: return "NONE";
  }
}

}  // namespace ns_skill_obj
