// ns_atlas::atlas_info: where one atlas lies: "atlas/{path}/{filename}". Read-only record.
#pragma once

#include <string>

namespace ns_atlas {

class atlas_info {
 public:
  atlas_info(std::string in_path, std::string in_filename)
      : path_(std::move(in_path)), filename_(std::move(in_filename)) {}

  const std::string& path() const { return path_; }
  const std::string& filename() const { return filename_; }

 private:
  std::string path_;
  std::string filename_;
};

}  // namespace ns_atlas
