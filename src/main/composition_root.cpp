/*
 * Collects what the folders add into a registrar and applies it to the game. register_content
 * installs the whole registrar, then connect_doors hands its sources, makers and handlers to the
 * singletons that ask them; reset_state resets through a new registrar and connects the doors
 * again. Each registrar is built anew, and seams() compares the pointers in its own copy with the
 * installed ones, so a folder has to add the same objects on each call. After start, enter_login
 * and enter_game step the app until the scene is ready or a limit ends the wait.
 */
#include "src/main/composition_root.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/app/app_registration.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/game/tutorial_gate.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/app/shell/resource_loader_hook.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/objects_registration.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/rules/rules_registration.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/stage/stage_registration.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/monster/scene_monster_rule.h"
#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/services/save/record_part.h"
#include "src/services/save/util_record.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_registration.h"
#include "src/services/game/game_registration.h"
#include "src/framework/core/callback_base.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/factory_loader.h"
#include "src/services/game/play_time_updater.h"
#include "src/framework/core/layer_mgr.h"
#include "src/features/ad/ad_registration.h"
#include "src/features/attendance/attendance_registration.h"
#include "src/features/awakening_ability/awakening_ability_registration.h"
#include "src/features/badge/badge_registration.h"
#include "src/features/badge_equip/badge_equip_registration.h"
#include "src/features/blacksmith/blacksmith_registration.h"
#include "src/features/berserker/berserker_registration.h"
#include "src/features/berserker_equip/berserker_equip_registration.h"
#include "src/features/buff_bless/buff_bless_registration.h"
#include "src/features/chat/chat_registration.h"
#include "src/features/collection/collection_registration.h"
#include "src/features/deck/deck_registration.h"
#include "src/features/dungeon/dungeon_registration.h"
#include "src/features/equipment/equipment_registration.h"
#include "src/features/equipment_equip/equipment_equip_registration.h"
#include "src/features/event/event_registration.h"
#include "src/features/game_notice/game_notice_registration.h"
#include "src/features/goods_period/goods_period_registration.h"
#include "src/features/grow_pass/grow_pass_registration.h"
#include "src/features/hero/hero_registration.h"
#include "src/features/message_box/message_box_registration.h"
#include "src/features/mission/mission_registration.h"
#include "src/features/newbie_buff/newbie_buff_registration.h"
#include "src/features/offline_reward/offline_reward_registration.h"
#include "src/features/option/option_registration.h"
#include "src/features/party/party_registration.h"
#include "src/features/pick/pick_registration.h"
#include "src/features/pick_key/pick_key_registration.h"
#include "src/features/pvp/pvp_registration.h"
#include "src/features/quest/quest_registration.h"
#include "src/features/raid/raid_registration.h"
#include "src/features/ranking/ranking_registration.h"
#include "src/features/shop/shop_registration.h"
#include "src/features/skill_equip/skill_equip_registration.h"
#include "src/features/skill_hero/skill_hero_registration.h"
#include "src/features/soldier/soldier_registration.h"
#include "src/features/trophy/trophy_registration.h"
#include "src/features/tutorial/tutorial_registration.h"
#include "src/features/lang_select/lang_select_registration.h"
#include "src/features/profile/profile_registration.h"
#include "src/features/coupon/coupon_registration.h"
#include "src/features/credit/credit_registration.h"
#include "src/main/persistent_objects.h"
#include "src/main/scene_leave_listener.h"
#include "src/services/net/http_connect_best_abstract.h"
#include "src/features/login/login_registration.h"
#include "src/services/net/net_registration.h"
#include "src/features/story/story_registration.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/session.h"
#include "src/model/player/player_registration.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/reward_taker.h"
#include "src/services/save/save_data_mgr.h"

namespace tenthwave {

// The calls below fill one registrar in a fixed order and return it by value, so a caller can
// install all of it, one kind of entry, or just read its lists. Moving a line can change which
// folder's entry comes later, and with that whose scene builder counts.
registrar composition_root::registrations() {
  registrar r;
  // The shell's scenes come first: a later folder may register its own builder for a scene.
  game_registration::add(r);
  app_registration::add(r);
  player_registration::add(r);
  unit_registration::add(r);
  rules_registration::add(r);
  objects_registration::add(r);
  stage_registration::add(r);
  net_registration::add(r);
  login_registration::add(r);
  story_registration::add(r);
  ad_registration::add(r);
  attendance_registration::add(r);
  awakening_ability_registration::add(r);
  badge_registration::add(r);
  badge_equip_registration::add(r);
  blacksmith_registration::add(r);
  berserker_registration::add(r);
  berserker_equip_registration::add(r);
  buff_bless_registration::add(r);
  chat_registration::add(r);
  collection_registration::add(r);
  deck_registration::add(r);
  dungeon_registration::add(r);
  equipment_registration::add(r);
  equipment_equip_registration::add(r);
  event_registration::add(r);
  game_notice_registration::add(r);
  goods_period_registration::add(r);
  grow_pass_registration::add(r);
  hero_registration::add(r);
  message_box_registration::add(r);
  mission_registration::add(r);
  newbie_buff_registration::add(r);
  offline_reward_registration::add(r);
  option_registration::add(r);
  coupon_registration::add(r);
  credit_registration::add(r);
  party_registration::add(r);
  pick_registration::add(r);
  pick_key_registration::add(r);
  pvp_registration::add(r);
  quest_registration::add(r);
  raid_registration::add(r);
  ranking_registration::add(r);
  shop_registration::add(r);
  skill_equip_registration::add(r);
  skill_hero_registration::add(r);
  soldier_registration::add(r);
  trophy_registration::add(r);
  tutorial_registration::add(r);
  lang_select_registration::add(r);
  profile_registration::add(r);
  // The count-downs that stop when a scene is left, in their order across the features.
  r.listener(scene_leave_listener::instance());
  return r;
}

namespace {

// The doors the folders plug in through: the model ring's handed to their owners (which keep
// their own fixed order), the hub's listeners subscribed (once, however often this runs). They
// are wiring, not state: a fixture that only resets finds them in place too. The owners of the
// reward types go into the reward granting, a fresh one after the reward manager's reset.
void connect_doors(const registrar& in_registrar) {
  // The lists come from a registrar that is a local of the caller and is gone soon after, while
  // the owners are asked for the same entries later. What the pointers refer to therefore has to
  // outlive the registrar.
  ns_global_buff::global_buff_mgr::instance().install_sources(in_registrar.stat_sources());
  ns_unit::hero::hero_mgr::instance().install_kit(in_registrar.hero_kits());
  // The side modes' scenes line up their sides and set their monsters through their folders.
  ns_team::team_mgr::instance().install_scene_makers(in_registrar.scene_team_makers());
  ns_unit::monster::monster_mgr::instance().install_scene_rules(in_registrar.scene_monster_rules());
  // The stage's drops ask the equipment, and its first clears the newbie buff's stage pass.
  ns_stage::stage_mgr::instance().install_equipment_drops(in_registrar.equipment_drop_sources());
  ns_stage::stage_mgr::instance().install_stage_pass(in_registrar.stage_pass_sources());
  // The services ask the tutorial, close screen entries through their owners and name the side
  // modes' scenes through the folders that play them.
  ns_tutorial::tutorial_gate::install(in_registrar.tutorial_gates());
  ns_input_checker::esc_input_checker::install_handlers(in_registrar.back_keys());
  ns_scene::scene_mgr::install_namers(in_registrar.scene_namers());
  // Without a granting helper the takers are skipped silently here; seams() then lists each
  // registered taker as not connected.
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->install(in_registrar.reward_takers());
  }
  for (ns_custom::callback::CallbackBase* l : in_registrar.listeners()) l->add_event();
}

}  // namespace

// The registrar is installed before its doors are connected, and one registrar serves both steps.
// The hooks and the focus listener are set here and not in connect_doors, so reset_state does not
// set them again.
void composition_root::register_content(engine::app& in_app) {
  layer_mgr::instance().apply_to_engine();
  const registrar r = registrations();
  r.install(in_app);
  connect_doors(r);
  // The framework's object factories load through the game's resource loader, and its store
  // links take the form of the sign-in platform.
  ns_loader::resource_loader_hook::install();
  // The lambda asks the platform manager at the moment of each call, so the answer follows the
  // manager's present state and is not frozen at registration.
  logic::enums::is_mobile_hook = [] { return ns_platform::platform_mgr::instance().is_mobile(); };
  // The game hears the app leave for the background and come back through the hub (once per
  // app, however often this runs).
  static engine::app* focus_app = nullptr;
  // The -1 is a placeholder that never reaches remove_focus_listener: the removal below needs
  // focus_app to match, and focus_app is first set just before a real listener number is stored.
  static int focus_listener = -1;
  // On a second run for the same app the earlier listener goes first, or one focus change would be
  // dispatched to the hub twice. For another app nothing is removed; the remembered pointer is
  // compared but not followed.
  if (focus_app == &in_app) in_app.remove_focus_listener(focus_listener);
  focus_app = &in_app;
  focus_listener =
      in_app.on_focus_changed([](bool in_has_focus) { game_event_mgr::instance().dispatch_app_focus(in_has_focus); });
}

// This and the next two functions build the full registrar but install one kind of entry from it.
// They take no app and connect no doors, so a caller who needs the seams has to use
// register_content.
void composition_root::register_save_kinds() { registrations().install_save_kinds(); }

void composition_root::register_tables() { registrations().install_tables(); }

void composition_root::register_popup_rows() { registrations().install_popup_rows(); }

// The persistent objects are built before the two subscriptions. Both subscriptions are made
// directly here, apart from the registrar's listeners that connect_doors subscribes, and seams()
// reports on them in its last two rows.
void composition_root::build_services() {
  persistent_objects::build();
  // The session's disconnect path hears the main packet client giving up.
  ns_network::session::instance().check_add_event();
  // The login's sign-in step asks the platform manager through the hub.
  ns_platform::platform_mgr::instance().add_event();
}

namespace {

// Gives the hub an object and a method to call; the flag is how the event, raised while the app
// steps, reaches the waiting loop in enter_login.
struct local_start_watch {
  bool done = false;
  void onSaveDataLoadSucc() { done = true; }
};

}  // namespace

// Subscribes a watch, asks for the login scene and steps frames until the save data reports
// loaded. The missing scene manager is handled before subscribing, so that early return leaves
// nothing to undo.
bool composition_root::enter_login(engine::app& in_app) {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  local_start_watch watch;
  game_event_mgr& hub = game_event_mgr::instance();
  // Subscribed before the scene change, because an event raised during the change or in the first
  // frame would otherwise be missed and the wait would run to its limit.
  hub.event_save_data_load_succ.add(&watch, &local_start_watch::onSaveDataLoadSucc);
  bool ok = scenes->change_scene(ns_scene::scene_enum::index::LOGIN, false, false, false, false);
  // A refused scene change steps no frame at all. If the event comes in the third step the loop
  // ends after three; if it never comes, 120 steps run and the result is false.
  for (int i = 0; ok && !watch.done && i < MAX_LOCAL_START_FRAMES; ++i) in_app.step();
  // The watch lives on this function's stack, so the hub must let go of it before the return,
  // after a failure as well. Keep any new early return out of the stretch between add and remove.
  hub.event_save_data_load_succ.remove(&watch, &local_start_watch::onSaveDataLoadSucc);
  return ok && watch.done;
}

// Runs frames until GAME is the current scene and the change to it has finished; being current
// while still changing does not count. The scene manager is fetched anew for each check, and a
// null one reads as not there yet.
bool composition_root::enter_game(engine::app& in_app, double in_max_seconds) {
  const auto in_game = [] {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME && !scenes->is_changing();
  };
  // The limit is tested before each frame, so the last frame may end past it. With in_max_seconds
  // at 0 no frame runs and the call just reports the present state.
  const double end = in_app.unscaled_time() + in_max_seconds;
  while (!in_game() && in_app.unscaled_time() < end) in_app.run_frames(1);
  // Asked again after the loop, so a game scene reached in the very last frame counts even when
  // the time is up.
  return in_game();
}

// The transport is set on the class itself, so no packet client has to exist yet when the run
// calls this.
void composition_root::install_transport(engine::net::http_transport* in_transport) {
  lib_network::http_connect_best_abstract::set_transport(in_transport);
}

// Does nothing without a current app. An existing save-data manager stands for the whole pair:
// when one is there, neither component is added, so a repeated call makes no second play-time
// counter.
void composition_root::build_player_data() {
  if (!engine::app::current()) return;
  if (!ns_save_data::save_data_mgr::instance()) {
    engine::game_object* persistent = engine::game_object::create("persistent");
    // Keeps the object through scene changes; otherwise the save data and the play time would go
    // with the scene they were made in.
    persistent->dont_destroy_on_load();
    persistent->add_component<play_time_updater>();
    persistent->add_component<ns_save_data::save_data_mgr>();
  }
}

// Only the first step uses in_app; build_player_data looks at engine::app::current() instead. The
// app passed here should be the current one, since with no current app the last step silently
// makes nothing.
void composition_root::start(engine::app& in_app) {
  register_content(in_app);
  build_services();
  build_player_data();
}

// The reset comes before the doors are connected, because the reward manager has a fresh granting
// helper afterwards and the takers must go into that one.
void composition_root::reset_state() {
  const registrar r = registrations();
  r.reset_all();
  connect_doors(r);
}

// Reads the bindings as they are at the call and changes none. Some rows compare the installed
// pointer with the registered one, others can tell only that something is bound.
std::vector<composition_root::seam> composition_root::seams() {
  const auto& loader = ns_factory::factory_loader::hooks();
  std::vector<seam> out = {
      {"factory_loader.load_direct", static_cast<bool>(loader.load_direct)},
      {"factory_loader.load", static_cast<bool>(loader.load)},
      {"logic.enums.is_mobile", static_cast<bool>(logic::enums::is_mobile_hook)},
      {"stat sources", ns_global_buff::global_buff_mgr::instance().has_every_source()},
      {"hero kit", ns_unit::hero::hero_mgr::instance().has_kit()},
  };
  // Each registered owner of a reward type is the one the granting asks for its type.
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  const registrar r = registrations();
  // Two different takers for one reward type would give two rows of the same name, at most one of
  // them true, which shows that one has displaced the other. A null helper makes each row false.
  for (const ns_reward::reward_taker* taker : r.reward_takers()) {
    out.push_back({"reward taker " + std::string(ns_reward::reward_enum::name(taker->type())),
                   take && take->get_taker(taker->type()) == taker});
  }
  // Each registered door is the one its owner asks.
  for (const ns_team::scene_team_maker* maker : r.scene_team_makers()) {
    // The lookup uses scene and team, but the name carries the scene alone: makers for two teams
    // of one scene appear as two rows with equal names.
    out.push_back({"scene team maker " + std::to_string(static_cast<int>(maker->scene_index())),
                   ns_team::team_mgr::instance().get_scene_maker(maker->scene_index(), maker->team()) == maker});
  }
  for (const ns_unit::monster::scene_monster_rule* rule : r.scene_monster_rules()) {
    out.push_back({"scene monster rule " + std::to_string(static_cast<int>(rule->scene_index())),
                   ns_unit::monster::monster_mgr::instance().get_scene_rule(rule->scene_index()) == rule});
  }
  const ns_stage::stage_mgr& stage = ns_stage::stage_mgr::instance();
  // A row exists per registered source, so with none registered there is no row at all, not a
  // false one. The stage pass below works the same way.
  for (const ns_stage::equipment_drop_source* drops : r.equipment_drop_sources()) {
    out.push_back({"equipment drops", stage.installed_equipment_drops() == drops});
  }
  for (const ns_stage::stage_pass_source* pass : r.stage_pass_sources()) {
    out.push_back({"stage pass", stage.installed_stage_pass() == pass});
  }
  // This row is present in each result and reads true when no folder registers a gate, since there
  // is then nothing to bind.
  out.push_back({"tutorial gate", r.tutorial_gates().empty() || ns_tutorial::tutorial_gate::is_installed()});
  // Checked by type for presence alone, as are the scene namers below; the row does not tell whose
  // handler is installed.
  for (const ns_input_checker::back_key_handler& key : r.back_keys()) {
    out.push_back({"back key " + std::to_string(static_cast<int>(key.type)),
                   ns_input_checker::esc_input_checker::has_handler(key.type)});
  }
  for (const ns_scene::scene_namer& namer : r.scene_namers()) {
    out.push_back({"scene namer " + std::to_string(static_cast<int>(namer.type)),
                   ns_scene::scene_mgr::has_namer(namer.type)});
  }
  for (const ns_save_data::record_part* part : r.record_parts()) {
    out.push_back({"record part " + std::string(ns_save_data::save_data_enum::name(part->kind())),
                   ns_save_data::util_record::part(part->kind()) == part});
  }
  const engine::app* app = engine::app::current();
  // Reads false without a current app; otherwise it counts the focus listeners on that app, where
  // register_content puts one.
  out.push_back({"app focus to the hub", app && app->focus_listener_count() > 0});
  out.push_back({"session.event_disconnect", ns_network::session::instance().is_subscribed()});
  out.push_back({"platform_mgr.event_platform_login", ns_platform::platform_mgr::instance().did_add_event()});
  return out;
}

}  // namespace tenthwave
