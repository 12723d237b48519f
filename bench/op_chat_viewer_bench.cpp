// The operator console's chat viewer filled with 10,000 messages as the console runs it: its
// refresh button pressed on the screen, the operator chat endpoint's answer of 10,000 message rows
// read into the page's lines, and the screen showing them. Beside it, the rows' bare parse: the
// answer split into its fields and each row into its eight values (goal: under 50 ms a fill).
// Measured on the development machine (15 shared cores, loaded, the bench preset): 84.7 ms a fill
// while the page joined its lines by copying the text so far for each new line; 3.7 ms since it
// appends them in place, beside 3.6 ms for the bare parse.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/net/http_transport.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/main/composition_root.h"
#include "src/tools/operator/control.h"
#include "src/tools/operator/op_tool_root.h"
#include "src/tools/operator/ui/op_screen.h"

namespace {

constexpr int ROWS = 10000;

// The endpoint's answer: "|1|" and one row a message (uid,name,msg,lv,armor_index,badge_index,
// time,id), oldest first, then "end".
std::string answer_body() {
  std::string body = "|1";
  for (int n = 0; n < ROWS; ++n) {
    const std::string p = std::to_string(n % 50);
    body += "|uid" + p + "00000000,player" + p + ",message number " + std::to_string(n) + " of the day,12,-1,-1," +
            std::to_string(1'800'000'000 + n) + "," + std::to_string(n);
  }
  return body + "|end";
}

// Holds every request until the bench answers it.
class held_transport final : public engine::net::http_transport {
 public:
  engine::net::attempt_id post(const std::string&, const engine::net::form_fields&, completion in_done) override {
    waiting_.push_back({++last_, std::move(in_done)});
    return last_;
  }
  bool abort(engine::net::attempt_id in_id) override {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if (it->first != in_id) continue;
      waiting_.erase(it);
      return true;
    }
    return false;
  }
  std::size_t in_flight() const override { return waiting_.size(); }
  // Answers every waiting request with the body; how many.
  int answer_all(const std::string& in_body) {
    std::vector<std::pair<engine::net::attempt_id, completion>> now;
    now.swap(waiting_);
    engine::net::http_result r;
    r.has_response = true;
    r.status = 200;
    r.body = in_body;
    for (auto& [id, done] : now) done(id, r);
    return static_cast<int>(now.size());
  }

 private:
  engine::net::attempt_id last_ = 0;
  std::vector<std::pair<engine::net::attempt_id, completion>> waiting_;
};

void BM_ChatViewerFill(benchmark::State& state) {
  engine::resources::set_root(TW_BENCH_RES_DIR);
  engine::application::set_persistent_data_path("/tmp/tw_op_chat_viewer_bench");
  held_transport transport;
  auto app = std::make_unique<engine::app>();
  tenthwave::composition_root::install_transport(&transport);
  ns_op_tool::op_settings settings;
  settings.op_url = "http://127.0.0.1:9/op_tool";
  settings.op_redis_url = "http://127.0.0.1:9/op_tool_redis";
  settings.credential = "bench";
  ns_op_tool::control* console = ns_op_tool::op_tool_root::start(*app, settings);
  ns_op_tool::op_screen* screen = ns_op_tool::op_screen::current();
  if (!console || !screen || !screen->click("control/tab/item_chat")) {
    state.SkipWithError("the console could not be started");
    return;
  }
  const std::string body = answer_body();
  app->step();
  transport.answer_all(body);
  app->step();
  for (auto _ : state) {
    screen->click("control/chat/btn_refresh");
    app->step();  // the request goes out
    transport.answer_all(body);
    app->step();  // its answer read into the page
    screen->sync();  // and shown (as the next frame does)
    benchmark::DoNotOptimize(console->chat().input_chat.data());
  }
  const std::string shown = screen->shown("control/chat/input_chat_position");
  state.counters["lines"] = static_cast<double>(std::count(console->chat().input_chat.begin(), console->chat().input_chat.end(), '\n') + 1);
  state.SetLabel("shown " + shown.substr(0, shown.find('\n')));
  ns_op_tool::op_tool_root::stop();
  tenthwave::composition_root::install_transport(nullptr);
  app.reset();
  tenthwave::composition_root::reset_state();
}
BENCHMARK(BM_ChatViewerFill)->Unit(benchmark::kMillisecond);

// The reference: the same answer split at "|" and each row at ",".
void BM_ChatRowsBareParse(benchmark::State& state) {
  const std::string body = answer_body();
  for (auto _ : state) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(ROWS);
    std::size_t from = 0;
    while (from <= body.size()) {
      std::size_t to = body.find('|', from);
      if (to == std::string::npos) to = body.size();
      std::vector<std::string> values;
      std::size_t at = from;
      while (true) {
        const std::size_t comma = body.find(',', at);
        if (comma == std::string::npos || comma > to) {
          values.emplace_back(body, at, to - at);
          break;
        }
        values.emplace_back(body, at, comma - at);
        at = comma + 1;
      }
      rows.push_back(std::move(values));
      from = to + 1;
    }
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_ChatRowsBareParse)->Unit(benchmark::kMillisecond);

}  // namespace
