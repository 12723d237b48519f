// least_forms: the generated page docs/least_forms.md: every "// least form:" marker of engine/
// and src/ (the part of a later subsystem an earlier one calls, built as the least it asks; the
// marker says what is missing), then what the game names but has not built (tenthwave::not_built).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tw_arch {

struct least_form_marker {
  std::string file;  // relative to the source root
  int line = 0;
  std::string text;  // what the marker says is missing
};

// Every marker under engine/ and src/ of the source root, by file and line.
std::vector<least_form_marker> find_least_forms(const std::filesystem::path& in_root);

// The whole markdown text of the page for the source tree at in_root.
std::string make_least_forms_page(const std::filesystem::path& in_root);

}  // namespace tw_arch
