// ns_op_tool::op_settings: what the operator console is started with: the two operator base
// addresses and the operator credential. The credential comes from the environment
// (TW_OPERATOR_CREDENTIAL) or from a file named with --credential-file that only its owner may read;
// none is built in, and it is never logged or shown (it travels only as the field op_token).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ns_op_tool {

struct op_settings {
  static constexpr const char* CREDENTIAL_ENV = "TW_OPERATOR_CREDENTIAL";
  static constexpr const char* DEFAULT_OP_URL = "https://op.tenthwave.net/op_tool";
  static constexpr const char* DEFAULT_OP_REDIS_URL = "https://op.tenthwave.net/op_tool_redis";

  // The operator endpoint and the operator chat endpoint, without a trailing "/".
  std::string op_url = DEFAULT_OP_URL;
  std::string op_redis_url = DEFAULT_OP_REDIS_URL;
  std::string credential;
  // Where the game's data lives (as ./play's --data-dir), and the commands to run before reading
  // standard input (--do, each one line of the console's commands).
  std::string data_dir = "operator_data";
  std::vector<std::string> commands;
  bool read_stdin = true;
  // --window: after the commands the console opens its window and runs until it is closed, or for
  // --seconds of real time when given; --screenshot FILE then keeps its last picture as a PNG.
  // Standard input is not read then.
  bool window = false;
  double seconds = 0.0;
  std::string screenshot;
};

// The credential a file holds: its first line without the line end. Empty, with out_error, for a
// file that cannot be read, is not a regular file, may be read or written by anyone but its owner
// (the mode's group and other bits), or holds an empty first line.
std::string read_credential_file(const std::string& in_path, std::string& out_error);

// The settings from the command line and the environment (in_env_credential: the variable's
// value or null); nothing with out_error for an unknown option, a missing value, an address the
// packet clients may not use (engine/net's url_policy: https, or http only on loopback), a refused
// credential file, or no credential at all.
std::optional<op_settings> parse_op_settings(const std::vector<std::string>& in_args, const char* in_env_credential,
                                             std::string& out_error);

}  // namespace ns_op_tool
