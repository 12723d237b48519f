/*
 * Builds the settings from the arguments and one environment value, stopping at the first problem
 * with its reason in out_error. All arguments are read first, then come the checks that need their
 * final values, and the credential is last. A named credential file wins over the environment, and
 * a refused one does not fall back to it.
 */
#include "src/tools/operator/op_settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "engine/net/url_policy.h"

namespace ns_op_tool {

std::string read_credential_file(const std::string& in_path, std::string& out_error) {
  struct stat st {};
  // stat follows links, so a link is judged by its target.
  if (::stat(in_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    out_error = "no credential file at " + in_path;
    return {};
  }
  // Mode 640 leaves the bit 040 and is refused; 600 leaves 0 and passes.
  if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    out_error = "the credential file " + in_path + " may be read by others than its owner (chmod 600 it)";
    return {};
  }
  std::ifstream in(in_path);
  std::string line;
  // A file of zero length fails here; one with an empty first line fails below.
  if (!in || !std::getline(in, line)) {
    out_error = "cannot read the credential file " + in_path;
    return {};
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) out_error = "the credential file " + in_path + " holds no credential";
  return line;
}

std::optional<op_settings> parse_op_settings(const std::vector<std::string>& in_args, const char* in_env_credential,
                                             std::string& out_error) {
  op_settings s;
  std::string credential_file;
  for (std::size_t i = 0; i < in_args.size(); ++i) {
    const std::string& a = in_args[i];
    // An option handled below must also be listed here, or it is refused as unknown.
    const bool takes_value = a == "--op-url" || a == "--op-redis-url" || a == "--credential-file" ||
                             a == "--data-dir" || a == "--do" || a == "--seconds" || a == "--screenshot";
    if (a == "--no-stdin") {
      s.read_stdin = false;
      continue;
    }
    if (a == "--window") {
      s.window = true;
      continue;
    }
    if (!takes_value) {
      out_error = "unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= in_args.size()) {
      out_error = a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like. A repeated option keeps its last value,
    // while --do collects.
    const std::string& v = in_args[++i];
    if (a == "--op-url") s.op_url = v;
    if (a == "--op-redis-url") s.op_redis_url = v;
    if (a == "--credential-file") credential_file = v;
    if (a == "--data-dir") s.data_dir = v;
    if (a == "--do") s.commands.push_back(v);
    if (a == "--screenshot") s.screenshot = v;
    if (a == "--seconds") {
      char* end = nullptr;
      s.seconds = std::strtod(v.c_str(), &end);
      // Refuses text without a number, trailing text such as "5s", negatives and, through the
      // negated comparison, NaN.
      if (end == v.c_str() || *end != '\0' || !(s.seconds >= 0.0)) {
        out_error = "--seconds needs a number of seconds, not " + v;
        return std::nullopt;
      }
    }
  }
  // Checked after the loop, so the order of the two options does not matter.
  if (!s.screenshot.empty() && !s.window) {
    out_error = "--screenshot needs --window";
    return std::nullopt;
  }
  for (std::string* url : {&s.op_url, &s.op_redis_url}) {
    while (!url->empty() && url->back() == '/') url->pop_back();
    std::string why;
    // The policy is asked about a full page address; x.php only stands in for a page name.
    if (!engine::net::is_allowed_url(*url + "/x.php", &why)) {
      out_error = "the operator address " + *url + " may not be used: " + why;
      return std::nullopt;
    }
  }
  if (!credential_file.empty()) {
    s.credential = read_credential_file(credential_file, out_error);
    if (s.credential.empty()) return std::nullopt;
  } else if (in_env_credential && *in_env_credential) {
    s.credential = in_env_credential;
  } else {
    out_error = std::string("no operator credential: set ") + op_settings::CREDENTIAL_ENV +
                " or name a file with --credential-file";
    return std::nullopt;
  }
  return s;
}

}  // namespace ns_op_tool
