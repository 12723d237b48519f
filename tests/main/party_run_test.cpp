// The party as a player changes it in the game started as ./play starts it, against a server the
// test runs, driven by the finger: from the HUD's soldier button the soldier manage popup's party
// panel takes a new soldier into the campaign's party, the save popup keeps that party in slot 0,
// the party changes again and the load popup brings slot 0 back; the next campaign wave fields
// the loaded party. A later run killed once its change to the party and to a saved slot reached
// the PARTY and PARTY_SAVE files leaves both there for the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "src/features/party/party_mgr.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/features/party/ui/load/party_load.h"
#include "src/features/party/ui/save/party_save.h"
#include "src/features/soldier/ui/manage/controller.h"
#include "src/features/soldier/ui/manage/manage/list.h"
#include "src/features/soldier/ui/manage/manage/part_manage.h"
#include "src/features/soldier/ui/manage/overview/overview.h"
#include "src/features/soldier/ui/manage/party/party.h"
#include "src/features/soldier/ui/manage/soldier_manage.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using popup_index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;
using soldier = ns_unit::soldier::soldier_enum::index;
using party = std::array<soldier, 3>;
namespace sm = ns_soldier::manage;

constexpr soldier kRose = soldier::ROSE;

class PartyRunTest : public tw_test::live_game_fixture {
 protected:
  PartyRunTest() : live_game_fixture("tw_party", 300) {}

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_party::party_save_info_mgr& slots() { return ns_party::party_save_info_mgr::instance(); }
  static party of(const ns_party::party_info* in_party) {
    party out{soldier::NONE, soldier::NONE, soldier::NONE};
    for (int slot = 0; in_party && slot < 3; ++slot) {
      out[static_cast<std::size_t>(slot)] = in_party->get_party_soldier_index(slot);
    }
    return out;
  }
  static party live_party() { return of(ns_party::party_info_mgr_my::instance().get_party_info(scene::GAME, -1)); }
  static party kept(int in_slot) {
    const ns_party::party_save_info* info = slots().get_item(in_slot);
    return of(info ? &info->party() : nullptr);
  }
  static party of_record(const ns_party::party_info_record* in_record) {
    party out{soldier::NONE, soldier::NONE, soldier::NONE};
    for (int slot = 0; in_record && slot < 3; ++slot) {
      if (const soldier* s = in_record->party_items.find(slot)) out[static_cast<std::size_t>(slot)] = *s;
    }
    return out;
  }
  // The campaign's current party as the PARTY file holds it now; empty without the file.
  static party party_on_disk() {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::PARTY);
    if (!std::filesystem::exists(path)) return of_record(nullptr);
    const auto record =
        serializer::Deserialize<ns_party::party_info_mgr::saved_data>(ns_save_data::util_save::read_payload(path));
    const auto sets = record ? record->get_item(scene::GAME) : nullptr;
    const auto current = sets ? sets->items.get_item(sets->current_set_index) : nullptr;
    return of_record(current.get());
  }
  // A saved slot's name and party as the PARTY_SAVE file holds them now.
  static std::pair<std::string, party> slot_on_disk(int in_slot) {
    const std::string path = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::PARTY_SAVE);
    if (!std::filesystem::exists(path)) return {"", of_record(nullptr)};
    const auto record = serializer::Deserialize<ns_party::party_save_info_mgr::saved_data>(
        ns_save_data::util_save::read_payload(path));
    const auto item = record ? record->get_item(in_slot) : nullptr;
    return item ? std::pair{item->name, of_record(item->party_info.get())} : std::pair{std::string(), of_record(nullptr)};
  }
  // The soldiers the campaign fields for the player now.
  static std::vector<soldier> fielded() {
    std::vector<soldier> out;
    const ns_team::team_abstract* mine = battle_mgr::instance().my_team();
    const ns_unit::unit_list_abstract* list = mine ? mine->soldier_list() : nullptr;
    if (!list || !list->unit_id_items()) return out;
    for (int id : *list->unit_id_items()) {
      if (const ns_unit::unit* u = mine->get_unit(id)) out.push_back(static_cast<soldier>(u->index()));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static sm::soldier_manage* manage() {
    return popups().is_show(popup_index::SOLDIER_MANAGE)
               ? dynamic_cast<sm::soldier_manage*>(popups().get_item(popup_index::SOLDIER_MANAGE))
               : nullptr;
  }
  static sm::party::party* panel() {
    sm::soldier_manage* m = manage();
    return m && m->get_controller() ? m->get_controller()->get_party() : nullptr;
  }
  static sm::manage::item* cell(soldier in_soldier) {
    sm::soldier_manage* m = manage();
    auto* page = m ? dynamic_cast<sm::manage::part_manage*>(m->part()->get_part(sm::soldier_manage::type::MANAGE))
                   : nullptr;
    return page && page->get_list() ? page->get_list()->get_item(in_soldier) : nullptr;
  }
  template <class Popup>
  static Popup* shown_popup(popup_index in_index) {
    return popups().is_show(in_index) ? dynamic_cast<Popup*>(popups().get_item(in_index)) : nullptr;
  }
  static engine::game_object* child(const engine::component* in_c, const char* in_path) {
    engine::transform* t = in_c ? in_c->game_obj().transform().find(in_path) : nullptr;
    return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
  }
  static engine::game_object* confirm_button() {
    if (!popups().is_show(popup_index::COMMON_CONFIRM_POPUP)) return nullptr;
    return child(popups().get_item(popup_index::COMMON_CONFIRM_POPUP), "window/btn_confirm");
  }
  // A step that waits the frames a popup's fade takes, so that its buttons take taps.
  static std::function<bool()> settle() {
    auto frames = std::make_shared<int>(0);
    return [frames] { return ++*frames > 40; };
  }
  // A step that taps what `in_find` gives once it is there.
  static std::function<bool()> tap(std::function<engine::game_object*()> in_find) {
    return [in_find] {
      engine::game_object* obj = in_find();
      return obj && engine::ui::click(obj);
    };
  }
  static engine::game_object* slot_button(int in_slot) {
    sm::party::party* p = panel();
    auto* row = p && p->get_list() ? p->get_list()->get_item(in_slot) : nullptr;
    return row && row->btn() ? &row->btn()->game_obj() : nullptr;
  }
  // A step that selects a soldier in the grid until its overview and its equip or unequip button
  // show, then presses that button. An overview already open covers the grid: the back key
  // closes it first.
  static std::function<bool()> pick(const soldier* in_soldier, const char* in_button) {
    auto frames = std::make_shared<int>(0);
    return [in_soldier, in_button, frames] {
      sm::soldier_manage* m = manage();
      const auto* overview = m && m->get_controller() ? m->get_controller()->get_overview() : nullptr;
      const bool open = overview && overview->game_obj().active_in_hierarchy();
      engine::game_object* b = child(cell(*in_soldier), in_button);
      if (b && open && overview->soldier_index() == *in_soldier) return engine::ui::click(b);
      if ((*frames)++ % 30 != 0) return false;
      // (30 frames apart: the back key's release is read before the next tap.)
      if (open) {
        engine::ui::back_key();
      } else if (sm::manage::item* c = cell(*in_soldier); c && c->btn()) {
        engine::ui::click(&c->btn()->game_obj());
      }
      return false;
    };
  }
  // A step that taps a button of the party panel, the back key first closing a soldier's
  // overview that covers the panel.
  static std::function<bool()> tap_panel(const char* in_button) {
    // Frames since the last back key: a tap waits until its release has been read, which would
    // otherwise close the popup the tap opens.
    auto since_back = std::make_shared<int>(1000);
    return [in_button, since_back] {
      ++*since_back;
      sm::soldier_manage* m = manage();
      const auto* overview = m && m->get_controller() ? m->get_controller()->get_overview() : nullptr;
      if (overview && overview->game_obj().active_in_hierarchy()) {
        if (*since_back > 30) {
          engine::ui::back_key();
          *since_back = 0;
        }
        return false;
      }
      if (*since_back < 5) return false;
      engine::game_object* b = child(panel(), in_button);
      return b && engine::ui::click(b);
    };
  }
  // The steps that take a soldier into a slot of the shown party: the soldier's equip button,
  // then the slot (tapped until the soldier is there).
  // (The soldier is read when the steps run.)
  static std::vector<std::function<bool()>> place(const soldier* in_soldier, int in_slot) {
    return {pick(in_soldier, "btn_equip"), [] { return ns_party::party_mgr::instance().is_deploy_soldier_mode(); },
            [in_soldier, in_slot] {
              if (live_party()[static_cast<std::size_t>(in_slot)] == *in_soldier) return true;
              if (engine::game_object* b = slot_button(in_slot)) engine::ui::click(b);
              return false;
            }};
  }
  // The steps that confirm slot 0's row of a save or load popup.
  template <class Popup>
  static std::vector<std::function<bool()>> confirm_slot_0(popup_index in_index) {
    return {[in_index] { return shown_popup<Popup>(in_index) != nullptr; }, settle(),
            tap([in_index] {
              Popup* p = shown_popup<Popup>(in_index);
              return p && p->get_list() ? child(p->get_list()->get_item(0), "btn_action") : nullptr;
            }),
            [] { return confirm_button() != nullptr; }, settle(), tap([] { return confirm_button(); })};
  }
  static void append(std::vector<std::function<bool()>>& io_steps, std::vector<std::function<bool()>> in_more) {
    for (auto& step : in_more) io_steps.push_back(std::move(step));
  }
};

TEST_F(PartyRunTest, ThePanelSavesAndLoadsTheCampaignPartyTheNextWaveFieldsItAndBothKindsOutliveAKill) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  party starter{};
  party taken{};
  party saved{};
  party changed{};
  party loaded{};
  bool load_closed = false;
  std::vector<soldier> field;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          // ROSE joins the roster, as a draw gives her.
          starter = live_party();
          auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
          EXPECT_NE(roster.add_item(soldier::ROSE), nullptr);
          roster.save(false);
          return true;
        },
        tap([] {
          engine::app* a = engine::app::current();
          return a ? a->find("btn_soldier") : nullptr;
        }),
        [] { return panel() != nullptr; },
        settle(),
    };
    // ROSE's equip button, then the party's slot 2.
    append(s->steps, place(&kRose, 2));
    append(s->steps, {[&] {
                        taken = live_party();
                        return true;
                      },
                      tap_panel("btn_save")});
    append(s->steps, confirm_slot_0<ns_party::save::party_save>(popup_index::PARTY_SAVE));
    append(s->steps, {[&] {
                        saved = kept(0);
                        return saved == taken;
                      },
                      // Closed by its close button once the confirmation has gone.
                      [frames = std::make_shared<int>(0)] {
                        auto* save = shown_popup<ns_party::save::party_save>(popup_index::PARTY_SAVE);
                        if (!save) return true;
                        if ((*frames)++ % 30 == 29) {
                          if (engine::game_object* b = child(save, "window/btn_close")) engine::ui::click(b);
                        }
                        return false;
                      },
                      settle()});
    // The soldier ROSE replaced takes slot 2 back, as the panel puts it; the load popup brings
    // slot 0 back.
    append(s->steps, {[&] {
                        EXPECT_TRUE(ns_party::party_info_mgr_my::instance().party_set(scene::GAME, -1, 2, starter[2],
                                                                                      true, false, true));
                        changed = live_party();
                        return true;
                      },
                      settle(),
                      tap_panel("btn_load")});
    append(s->steps, confirm_slot_0<ns_party::load::party_load>(popup_index::PARTY_LOAD));
    append(s->steps, {[&] {
                        loaded = live_party();
                        return loaded == taken;
                      },
                      [&] {
                        load_closed = !popups().is_show(popup_index::PARTY_LOAD);
                        return load_closed;
                      },
                      [] {
                        popups().hide(popup_index::SOLDIER_MANAGE, false);
                        return true;
                      },
                      // The next wave fields the loaded party.
                      [&] {
                        field = fielded();
                        return std::find(field.begin(), field.end(), soldier::ROSE) != field.end();
                      }});
  });
  ASSERT_EQ(rc, 0) << first.str();
  EXPECT_EQ(taken, (party{starter[0], starter[1], soldier::ROSE})) << first.str();
  EXPECT_EQ(saved, taken);
  EXPECT_EQ(changed, starter);
  EXPECT_EQ(loaded, taken);
  EXPECT_TRUE(load_closed);
  std::vector<soldier> expected(taken.begin(), taken.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(field, expected) << first.str();

  // A run that moves the party and renames and refills slot 1, killed once both files hold it.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  const party moved{taken[2], taken[1], taken[0]};
  const pid_t child_pid = ::fork();
  ASSERT_GE(child_pid, 0);
  if (child_pid == 0) {
    std::ostringstream out;
    tenthwave::run_game(options(), out, [&](engine::app&) {
      script* s = script::add();
      s->steps = {
          [] { return in_game(); },
          [&] {
            auto& parties = ns_party::party_info_mgr_my::instance();
            parties.party_set(scene::GAME, -1, 0, moved[0], true, false, false);
            ns_party::party_info* current = parties.get_party_info(scene::GAME, -1);
            slots().party_save(1, current);
            slots().name_set(1, "kept");
            return true;
          },
          [] { return false; },  // plays on until killed
      };
    });
    ::_exit(0);
  }
  // The limit only guards against a run that hangs: a busy machine may take minutes to get there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  bool written = false;
  bool ended = false;
  while (!written && !ended && std::chrono::steady_clock::now() < deadline) {
    int early = 0;
    ended = ::waitpid(child_pid, &early, WNOHANG) == child_pid;
    written = party_on_disk() == moved && slot_on_disk(1) == std::pair{std::string("kept"), moved};
    if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(ended) << "the run ended before it was killed";
  ::kill(child_pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child_pid, &status, 0), child_pid);
  ASSERT_TRUE(written) << "the change never reached the PARTY and PARTY_SAVE files";

  // The next start reads both kinds back as the killed run left them.
  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  std::ostringstream last;
  party read_party{};
  party read_slot_0{};
  party read_slot_1{};
  std::string read_name;
  rc = tenthwave::run_game(options(), last, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [&] {
          if (!in_game()) return false;
          read_party = live_party();
          read_slot_0 = kept(0);
          read_slot_1 = kept(1);
          read_name = slots().get_item(1) ? slots().get_item(1)->name() : "";
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << last.str();
  EXPECT_EQ(read_party, moved) << last.str();
  EXPECT_EQ(read_slot_0, taken) << last.str();
  EXPECT_EQ(read_slot_1, moved) << last.str();
  EXPECT_EQ(read_name, "kept") << last.str();
}

}  // namespace
