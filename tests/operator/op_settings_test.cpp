// The console's settings: the credential from the environment or an owner-only file, never a
// built-in one, and the two operator addresses as the packet clients may use them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "src/tools/operator/op_settings.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own for credential files, made before the test and removed
// with its contents afterwards.
class OpSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps test processes running at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("tw_op_settings_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* in_name, const std::string& in_text, mode_t in_mode) {
    const fs::path p = dir_ / in_name;
    // The stream is a temporary, so the text is written and the file closed at the end of this
    // statement, before the mode is changed. Setting the mode by chmod makes it exact, whatever
    // the process's umask.
    std::ofstream(p) << in_text;
    ::chmod(p.c_str(), in_mode);
    return p.string();
  }
  fs::path dir_;
};

TEST_F(OpSettingsTest, TheCredentialComesFromTheEnvironmentOrAnOwnerOnlyFile) {
  // The file ends in a line break while the expected credential does not, so the parser has to
  // strip it.
  const std::string owner_only = file("owner", "from-file\n", 0600);
  const std::string group_readable = file("group", "from-file\n", 0640);
  // Once the line break is stripped nothing is left, and an empty credential is refused like a
  // missing one.
  const std::string empty = file("empty", "\n", 0600);
  struct row {
    std::vector<std::string> args;
    const char* env;
    const char* credential;  // null: refused
  };
  // The group-readable row also has a usable environment value and is still refused: a named file
  // that fails does not fall back to the environment.
  const row rows[] = {
      {{}, nullptr, nullptr},
      {{}, "", nullptr},
      {{}, "from-env", "from-env"},
      {{"--credential-file", owner_only}, nullptr, "from-file"},
      // A file named wins over the environment.
      {{"--credential-file", owner_only}, "from-env", "from-file"},
      {{"--credential-file", group_readable}, "from-env", nullptr},
      {{"--credential-file", empty}, nullptr, nullptr},
      {{"--credential-file", (dir_ / "missing").string()}, nullptr, nullptr},
      {{"--credential-file"}, nullptr, nullptr},
  };
  for (const row& r : rows) {
    std::string error;
    // The environment value is passed in as an argument, so the test need not touch the process's
    // own environment.
    const auto s = ns_op_tool::parse_op_settings(r.args, r.env, error);
    if (!r.credential) {
      // back() on an empty vector is undefined, and the first rows have no arguments.
      EXPECT_FALSE(s) << (r.args.empty() ? "" : r.args.back());
      EXPECT_FALSE(error.empty());
      // The refusal never repeats the credential.
      EXPECT_EQ(error.find("from-"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->credential, r.credential);
  }
}

TEST_F(OpSettingsTest, TheAddressesAreHttpsOrLoopback) {
  struct row {
    const char* url;
    const char* kept;  // null: refused
  };
  // Plain http is kept only for the loopback address, a user name in the address is refused even
  // with https, and one trailing slash is dropped so that a request path can be appended.
  const row rows[] = {
      {"https://op.example.net/op_tool", "https://op.example.net/op_tool"},
      {"https://op.example.net/op_tool/", "https://op.example.net/op_tool"},
      {"http://127.0.0.1:4000/op_tool", "http://127.0.0.1:4000/op_tool"},
      {"http://op.example.net/op_tool", nullptr},
      {"ftp://op.example.net/op_tool", nullptr},
      {"https://user@op.example.net/op_tool", nullptr},
  };
  for (const row& r : rows) {
    std::string error;
    // The credential "c" is present in each row, so a refusal can only come from the address.
    const auto s = ns_op_tool::parse_op_settings({"--op-url", r.url, "--op-redis-url", r.url}, "c", error);
    if (!r.kept) {
      EXPECT_FALSE(s) << r.url;
      continue;
    }
    ASSERT_TRUE(s) << r.url << ": " << error;
    EXPECT_EQ(s->op_url, r.kept);
    EXPECT_EQ(s->op_redis_url, r.kept);
  }
  std::string error;
  const auto defaults = ns_op_tool::parse_op_settings({}, "c", error);
  ASSERT_TRUE(defaults);
  // rfind() with position 0 looks at the start of the string only, which makes this a prefix
  // check.
  EXPECT_EQ(defaults->op_url.rfind("https://", 0), 0u);
  EXPECT_EQ(defaults->op_redis_url.rfind("https://", 0), 0u);
}

// The window's options: --seconds a number of seconds, --screenshot only with the window.
TEST_F(OpSettingsTest, TheWindowOptionsAreCheckedTogether) {
  struct row {
    std::vector<std::string> args;
    bool kept;
    double seconds;
  };
  // Without --seconds the value is 0.0. A missing, negative or non-numeric value refuses the whole
  // command line instead of falling back to that default.
  const row rows[] = {
      {{"--window"}, true, 0.0},
      {{"--window", "--seconds", "2.5", "--screenshot", "shot.png"}, true, 2.5},
      {{"--screenshot", "shot.png"}, false, 0.0},
      {{"--window", "--seconds", "soon"}, false, 0.0},
      {{"--window", "--seconds", "-1"}, false, 0.0},
      {{"--window", "--seconds"}, false, 0.0},
  };
  for (const row& r : rows) {
    std::string error;
    const auto s = ns_op_tool::parse_op_settings(r.args, "c", error);
    EXPECT_EQ(s.has_value(), r.kept) << r.args.back() << ": " << error;
    if (!s) continue;
    EXPECT_TRUE(s->window);
    // 2.5 has an exact binary form, so comparing with plain equality is sound.
    EXPECT_EQ(s->seconds, r.seconds);
  }
}

}  // namespace

