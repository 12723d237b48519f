// The player's side of the game as a downloaded save meets it, for save_blob_fuzz and its seed
// writer: a running app with the timer and the save-data manager of the first scene, every save
// kind the composition root registers, the data tables loaded, every kind at a new player's
// state, and the local files in a folder of its own (in memory where the machine has it), which
// goes with it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/core/debug_log.h"
#include "engine/resources/resources.h"
#include "src/main/composition_root.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_mgr.h"

struct save_blob_world {
  using kind = ns_save_data::save_data_enum::type;
  using state_bytes = std::map<kind, std::vector<std::uint8_t>>;

  save_blob_world() : dir(folder()) {
    forget_log();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    engine::resources::set_root(TW_FUZZ_RES_DIR);
    engine::application::set_persistent_data_path(dir);
    app = std::make_unique<engine::app>();
    tenthwave::composition_root::register_content(*app);
    engine::game_object* root = engine::game_object::create("persistent");
    root->add_component<time_updater>();
    root->add_component<ns_timer::timer>();
    mgr = root->add_component<ns_save_data::save_data_mgr>();
    game_mgr::instance().load_json_data();
    mgr->reset_all();
  }
  ~save_blob_world() {
    app.reset();
    engine::debug_log::set_sink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  save_blob_world(const save_blob_world&) = delete;
  save_blob_world& operator=(const save_blob_world&) = delete;

  // The log's kept lines gone, and no line printed: a refused save logs why, which is no news
  // here.
  static void forget_log() {
    engine::debug_log::clear();
    engine::debug_log::set_sink([](engine::log_level, const std::string&) {});
  }
  // Frames, as the game runs after an answer, until what the input queued has run (a refusal's
  // notice asks for its popup a frame later, a kind saves after its delay), then the timer's
  // finished routines and the log's lines let go: each input leaves the heap as it found it.
  // One that holds on to more than it frees makes the fuzzer run it again and then scan the whole
  // heap for a leak, which was most of an input's time.
  void settle() {
    ns_timer::timer* t = ns_timer::timer::instance();
    for (int i = 0; i < MAX_SETTLE_FRAMES; ++i) {
      app->step();
      if (!t || !t->items() || t->items()->count() == 0) break;
    }
    app->step();  // a finished routine leaves the app at the end of a frame
    // The timer keeps its finished routines until their list has doubled.
    if (t) t->reset();
    forget_log();
  }
  static constexpr int MAX_SETTLE_FRAMES = 60;

  // Every kind's saved record as its manager writes it now.
  state_bytes state() const {
    state_bytes out;
    for (kind k : mgr->index_list()) out[k] = mgr->get_item(k)->save_to_data();
    return out;
  }

  static std::filesystem::path folder() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("tw_save_blob_" + std::to_string(getpid()));
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::app> app;
  ns_save_data::save_data_mgr* mgr = nullptr;
};
