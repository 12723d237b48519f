#include "engine/nrbf/graph.h"

namespace engine::nrbf {

std::string strip_qualifiers(const std::string& in_name) {
  std::string out;
  out.reserve(in_name.size());
  int depth = 0;
  for (std::size_t i = 0; i < in_name.size(); ++i) {
    char c = in_name[i];
    if (c == '[') {
      ++depth;
    } else if (c == ']') {
      --depth;
    } else if (c == ',' && depth >= 2) {
      // ", assembly, Version=..." up to the bracket that closes this argument.
      while (i + 1 < in_name.size() && in_name[i + 1] != ']') ++i;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace engine::nrbf
