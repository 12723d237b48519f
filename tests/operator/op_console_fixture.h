// op_console_fixture: the operator console as tenthwave_operator starts it (its composition root,
// the curl transport, its command reader), in this process, against a local game server that
// this test starts with an operator credential file. The log lines the console writes are kept.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/debug_log.h"
#include "engine/net/curl_transport.h"
#include "engine/platform/application.h"
#include "src/main/composition_root.h"
#include "src/main/server_child.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/tools/operator/op_console.h"
#include "src/tools/operator/op_tool_mgr.h"
#include "src/tools/operator/op_tool_root.h"

namespace tw_test {

// A test calls start_server before start_console, because the console takes its addresses from the
// running server. From then on run() sends command lines, and logged() and out_ show what came of
// them.
class op_console_fixture : public ::testing::Test {
 protected:
  static constexpr const char* CREDENTIAL = "op-credential-for-tests";

  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name make the directory unique, so tests running side by side do not
    // share files; anything left there under the same name is removed first.
    dir_ = fs::temp_directory_path() / ("tw_op_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    // The server holds the credential's SHA-256 only.
    hash_file_ = (dir_ / "credential.sha256").string();
    // printf %s writes no newline, so the hash covers the credential alone, and cut keeps the hash
    // while dropping the file name that sha256sum prints after it.
    const std::string command = "printf %s '" + std::string(CREDENTIAL) + "' | sha256sum | cut -d' ' -f1 > " + hash_file_;
    ASSERT_EQ(std::system(command.c_str()), 0);
    credential_file_ = (dir_ / "credential").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its mode is changed.
    std::ofstream(credential_file_) << CREDENTIAL << "\n";
    ::chmod(credential_file_.c_str(), 0600);
    // The sink captures this, so TearDown has to remove it before the fixture goes away.
    engine::debug_log::set_sink([this](engine::log_level, const std::string& in_text) { lines_.push_back(in_text); });
  }
  void TearDown() override {
    // The console stops while the sink and the server are still there, so its last log lines are
    // kept and its server does not vanish under it.
    stop_console();
    engine::debug_log::set_sink(nullptr);
    server_.stop();
    std::filesystem::remove_all(dir_);
  }

  // in_with_credential: the server serves the operator requests.
  void start_server(bool in_with_credential = true) {
    std::string error;
    std::vector<std::string> extra;
    if (in_with_credential) extra = {"--operator-credential-file", hash_file_};
    ASSERT_TRUE(server_.start(tenthwave::server_child::executable(), (dir_ / "server.db").string(),
                              (dir_ / "server.log").string(), error, 0, extra))
        << error;
  }
  // The console with that credential ("" for none: nothing may be sent).
  void start_console(const std::string& in_credential = CREDENTIAL) {
    ns_op_tool::op_settings s;
    s.op_url = server_.url() + "/op_tool";
    s.op_redis_url = server_.url() + "/op_tool_redis";
    s.credential = in_credential;
    s.data_dir = (dir_ / "data").string();
    engine::application::set_persistent_data_path(s.data_dir);
    // The transport and the app must exist before the root starts: the transport is installed for
    // the clients, and the app is handed to the root and to the command reader.
    transport_ = std::make_unique<engine::net::curl_transport>();
    app_ = std::make_unique<engine::app>();
    tenthwave::composition_root::install_transport(transport_.get());
    console_ = ns_op_tool::op_tool_root::start(*app_, s);
    ASSERT_NE(console_, nullptr);
    commands_ = std::make_unique<ns_op_tool::op_console>(*app_, *console_, transport_.get(), out_);
  }
  void stop_console() {
    // Taken down in the reverse order of start_console. The command reader was built on the app,
    // the console and the transport, so it goes first, and the transport is uninstalled before it
    // is destroyed.
    commands_.reset();
    ns_op_tool::op_tool_root::stop();
    tenthwave::composition_root::install_transport(nullptr);
    app_.reset();
    transport_.reset();
    tenthwave::composition_root::reset_state();
    // The pointer does not own the console, so it is cleared by hand once the root has stopped.
    console_ = nullptr;
  }
  // Runs a console line and its requests to the end.
  void run(const std::string& in_line) {
    // Both results are asserted, so an unknown or failing line ends this helper before it waits
    // for requests.
    ASSERT_TRUE(commands_->run(in_line));
    ASSERT_TRUE(commands_->settle()) << in_line;
  }
  void settle() { ASSERT_TRUE(commands_->settle()); }
  // Requests waiting in the three packet clients.
  static std::size_t queued() {
    std::size_t n = 0;
    // A client without an instance adds nothing, so the count is 0 when no console is running.
    if (auto* c = lib_network::http_connect_best::instance()) n += c->items().size();
    if (auto* c = lib_network::http_connect_best_direct::instance()) n += c->items().size();
    if (auto* c = lib_network::http_connect_best_redis::instance()) n += c->items().size();
    return n;
  }
  // Looks for the text anywhere within a line, over the lines kept since SetUp.
  bool logged(const std::string& in_part) const {
    for (const std::string& l : lines_) {
      if (l.find(in_part) != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path dir_;
  std::string hash_file_;
  std::string credential_file_;
  tenthwave::server_child server_;
  std::unique_ptr<engine::net::curl_transport> transport_;
  std::unique_ptr<engine::app> app_;
  ns_op_tool::control* console_ = nullptr;
  // Built with a reference to out_, which is declared later and so destroyed earlier; stop_console
  // has released this reader by then.
  std::unique_ptr<ns_op_tool::op_console> commands_;
  std::ostringstream out_;
  std::vector<std::string> lines_;
};

}  // namespace tw_test
