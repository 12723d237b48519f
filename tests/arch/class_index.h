// class_index: the generated index of docs/class_index.md: every class or struct declared at
// namespace level in a header of engine/ or src/, with its namespace and file, sorted by name.
#pragma once

#include <filesystem>
#include <string>

namespace tw_arch {

// The whole markdown text of the index for the source tree at in_root.
std::string make_class_index(const std::filesystem::path& in_root);

}  // namespace tw_arch
