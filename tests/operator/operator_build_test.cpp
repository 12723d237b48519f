// The player's executable holds none of the operator console: none of its code, no operator
// request name and no operator address; the console's own executable holds its code and its
// addresses (so the reading itself is sound).
// Where the build's libraries are shared (the sanitizer build), an executable is read together
// with the project's libraries it loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_settings.h"
#include "tests/support/paths.h"

namespace {

bool holds(const std::string& in_bytes, const std::string& in_text) {
  return ::memmem(in_bytes.data(), in_bytes.size(), in_text.data(), in_text.size()) != nullptr;
}

std::string bytes_of(const std::string& in_path) {
  std::ifstream in(in_path, std::ios::binary | std::ios::ate);
  std::string out(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  return out;
}

// The executable's bytes, and those of each of the project's shared libraries (libtw_*) the
// loader resolves for it, with the names of those libraries.
struct linked_image {
  std::string bytes;
  std::vector<std::string> libraries;
};

linked_image read_linked(const std::string& in_executable) {
  linked_image out{bytes_of(in_executable), {}};
  const std::string command = "ldd '" + in_executable + "' 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return out;
  }
  char line[4096];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    // "\tlibtw_model.so => /path/to/libtw_model.so (0x...)"
    const std::string text(line);
    const auto arrow = text.find(" => ");
    if (text.find("libtw_") == std::string::npos || arrow == std::string::npos) {
      continue;
    }
    const auto start = arrow + 4;
    const auto end = text.find(" (", start);
    const std::string path = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    out.libraries.push_back(path);
    out.bytes += bytes_of(path);
  }
  ::pclose(pipe);
  return out;
}

TEST(OperatorBuildTest, ThePlayerExecutableHoldsNoOperatorNameOrAddress) {
  const linked_image player_image = read_linked(tw_test::game_executable());
  const linked_image console_image = read_linked(tw_test::operator_executable());
  const std::string& player = player_image.bytes;
  const std::string& console = console_image.bytes;
  for (const std::string& lib : player_image.libraries) {
    EXPECT_EQ(lib.find("libtw_operator"), std::string::npos) << "the player loads " << lib;
  }
  ASSERT_GT(player.size(), 1000u) << tw_test::game_executable();
  ASSERT_GT(console.size(), 1000u) << tw_test::operator_executable();
  // Nothing of the console's code: no symbol or log tag of its namespace (the console's own
  // executable holds hundreds, so the reading is sound).
  EXPECT_FALSE(holds(player, "ns_op_tool")) << "code of the console is in the player's executable";
  EXPECT_TRUE(holds(console, "ns_op_tool"));
  // No request name and no address. An optimised build may write a short literal into the code
  // in pieces (so the console's executable need not hold each name whole); the addresses are
  // long enough to stay whole, and are the reading's check.
  const std::vector<std::string> names(std::begin(ns_op_tool::op_packet_enum::ALL), std::end(ns_op_tool::op_packet_enum::ALL));
  ASSERT_EQ(names.size(), 13u);
  for (const std::string& n : names) {
    EXPECT_FALSE(holds(player, n)) << n << " is in the player's executable";
  }
  for (const std::string n : {ns_op_tool::op_settings::DEFAULT_OP_URL, ns_op_tool::op_settings::DEFAULT_OP_REDIS_URL}) {
    EXPECT_FALSE(holds(player, n)) << n << " is in the player's executable";
    EXPECT_TRUE(holds(console, n)) << n << " is not in the console's executable";
  }
}

}  // namespace
