// local_json_data::local_data_abstract: the base of every static table loader. A loader reads
// its table file ({"infos": [...]}) and turns each JSON row into the feature's row with
// make_data; a row's key is its position in the file, and a row that yields nothing leaves its
// key empty (keys are never renumbered). Not loaded (null rows) until the first successful
// load_data, again after dispose. Main thread only.
//
// The file reading (load_data) is in local_data_load.h: each table's own source includes it and
// instantiates its loader there (template class local_json_data::local_data_abstract<row, json_row>;),
// so the JSON reader and the row's from_json are compiled once per table.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/framework/core/data_struct.h"

namespace local_json_data {

template <class data_T, class json_T>
class local_data_abstract {
 public:
  using data_ptr = std::shared_ptr<data_T>;
  using json_ptr = std::shared_ptr<json_T>;
  using table = data_struct<int, data_ptr>;

  local_data_abstract(std::string in_tag, std::string in_filename)
      : tag_(std::move(in_tag)), filename_(std::move(in_filename)) {}
  local_data_abstract(const local_data_abstract&) = delete;
  local_data_abstract& operator=(const local_data_abstract&) = delete;
  virtual ~local_data_abstract() = default;

  // True when the file gave at least one element, even if no row came of it. A missing file,
  // empty text, a text that is not JSON, no infos or no elements: false, and the rows loaded
  // before stay.
  virtual bool load_data();

  // The feature's row of one JSON row; null refuses it. Every loader overrides this.
  virtual data_ptr make_data(const json_ptr& in_data) {
    (void)in_data;
    return nullptr;
  }

  virtual bool load_complete() { return true; }
  bool dispatch_load_complete() { return true; }

  data_ptr get_data_using_index(int in_index) const {
    if (in_index < 0 || !data_) return nullptr;
    return data_->get_item(in_index);
  }

  void dispose() { data_.reset(); }

  // A row made outside the file (fixtures, or rows a table's own rules make), under its key;
  // replaces the row there. False for a negative key or a null row.
  bool add_data(int in_index, data_ptr in_data) {
    if (in_index < 0 || !in_data) return false;
    if (!data_) data_ = std::make_shared<table>();
    return data_->add(in_index, std::move(in_data));
  }

  // The table's own key list in file order; null when not loaded.
  std::vector<int>* index_list() { return data_ ? &data_->index_list() : nullptr; }
  const std::vector<int>* index_list() const { return data_ ? &data_->index_list() : nullptr; }
  int item_count() const { return data_ ? data_->count() : 0; }

  // Flags travel as integers; only exactly 1 is true.
  static bool is_flag(long long in_value) { return in_value == 1; }

  const std::string& tag() const { return tag_; }
  const std::string& filename() const { return filename_; }

 protected:
  // Each row's reset_str in key order (for the tables whose rows cache texts); true when at least
  // one row was visited.
  bool reset_str_rows() {
    bool visited = false;
    if constexpr (requires(data_T& row) { row.reset_str(); }) {
      if (!data_) return false;
      for (int key : data_->index_list()) {
        if (const data_ptr row = data_->get_item(key)) {
          row->reset_str();
          visited = true;
        }
      }
    }
    return visited;
  }

  // While load_data runs, the rows this load has made so far (for a make_data that refuses a
  // row by what came before it); null otherwise.
  const table* loading_table() const { return loading_.get(); }

  std::shared_ptr<table> data_;
  std::string tag_;
  std::string filename_;

 private:
  std::shared_ptr<table> loading_;
};

}  // namespace local_json_data
