// save_folder: a persistent data folder of one test's own, <prefix>_<process>_<suite>_<test> in
// the system's temporary folder, with the save-data manager and the play-time counter made over it
// as ./play makes them. A fixture makes it at the end of its SetUp and removes it after its base's
// TearDown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/application.h"
#include "src/main/composition_root.h"
#include "src/services/save/util_save.h"

class save_folder {
 public:
  // The folder empty, the application's persistent path and the save files pointed at it, the
  // player data built.
  void make(const std::string& in_prefix) {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            (in_prefix + "_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
    engine::application::set_persistent_data_path(path_);
    ns_save_data::util_save::forget_files();
    tenthwave::composition_root::build_player_data();
  }
  // The application's paths reset and the folder gone.
  void remove() {
    engine::application::reset();
    std::filesystem::remove_all(path_);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
