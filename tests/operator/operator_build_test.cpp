// The player's executable holds none of the operator console: no operator request name and no
// operator address; the console's own executable holds them (so the reading itself is sound).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>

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

TEST(OperatorBuildTest, ThePlayerExecutableHoldsNoOperatorNameOrAddress) {
  const std::string player = bytes_of(tw_test::game_executable());
  const std::string console = bytes_of(tw_test::operator_executable());
  ASSERT_GT(player.size(), 1000u) << tw_test::game_executable();
  ASSERT_GT(console.size(), 1000u) << tw_test::operator_executable();
  std::vector<std::string> names(std::begin(ns_op_tool::op_packet_enum::ALL), std::end(ns_op_tool::op_packet_enum::ALL));
  ASSERT_EQ(names.size(), 13u);
  names.push_back(ns_op_tool::op_settings::DEFAULT_OP_URL);
  names.push_back(ns_op_tool::op_settings::DEFAULT_OP_REDIS_URL);
  for (const std::string& n : names) {
    EXPECT_FALSE(holds(player, n)) << n << " is in the player's executable";
    EXPECT_TRUE(holds(console, n)) << n << " is not in the console's executable";
  }
}

}  // namespace
