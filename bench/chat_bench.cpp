// The chat popup's refresh as the game runs it every 3 s while new messages come: a read's answer
// of one new message (its row read, checked against the stored ones and stored, the oldest
// leaving at the cap) and, a frame later, the list rebuilt from the store and laid out. Measured
// with the store at its 500-message cap beside a 20-message store (goal: under 1 ms a refresh).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "src/features/chat/chat_connect_mgr.h"
#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/ui/manage/chat_manage.h"
#include "src/main/composition_root.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/services/game/game_info_mgr.h"

namespace {

std::string row(int in_n) {
  const std::string n = std::to_string(in_n);
  return "uid" + std::to_string(in_n % 7) + ",player" + std::to_string(in_n % 7) + ",message number " + n + ",12,-1,-1," +
         std::to_string(1'800'000'000 + in_n) + "," + n;
}

void read_one(int in_n) {
  const std::vector<std::string> answer{"", "1", "0", "1", row(in_n), "end"};
  ns_chat::chat_connect_mgr::instance().onGetMsgRedisAns(&answer);
}

void BM_ChatListRefresh(benchmark::State& state) {
  const int stored = static_cast<int>(state.range(0));
  engine::resources::set_root(TW_BENCH_RES_DIR);
  auto a = std::make_unique<engine::app>();
  game_info_mgr::instance().init();
  tenthwave::composition_root::register_content(*a);
  tenthwave::composition_root::build_services();
  engine::game_object* root =
      engine::templates::instantiate(ns_popup::util_popup_info::template_path(ns_popup::popup_enum::index::CHAT_MANAGE), nullptr);
  auto* popup = root ? root->get_component<ns_chat::manage::chat_manage>() : nullptr;
  if (!popup || !popup->part() || !popup->part()->get_list()) {
    state.SkipWithError("the chat popup could not be made");
    return;
  }
  ns_chat::manage::normal::list* list = popup->part()->get_list();
  ns_chat::chat_info_mgr& store = ns_chat::chat_info_mgr::instance();
  int n = 0;
  while (store.normal_count() < stored) read_one(n++);
  a->run_frames(2);
  for (auto _ : state) {
    read_one(n++);
    a->run_frames(1);  // the deferred refresh: the list rebuilt and laid out
    state.PauseTiming();
    // The small store stays small; the capped one keeps itself at 500.
    auto& l = *store.normal_list();
    if (static_cast<int>(l.size()) > stored) l.erase(l.begin(), l.begin() + (static_cast<int>(l.size()) - stored));
    state.ResumeTiming();
  }
  state.counters["stored"] = store.normal_count();
  state.counters["rows"] = list->data_count();
}
BENCHMARK(BM_ChatListRefresh)->Arg(500)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

