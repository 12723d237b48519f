// record_store<Saved>: the base of a store whose whole live state is its saved record (Saved, a
// declared record class): a fresh record after init, and the record's binary stream both ways.
// Stores whose rules are not built keep their state this way, so a save's record reads into
// them unchanged. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "src/framework/core/serializer.h"

template <class Saved>
class record_store {
 public:
  using saved_data = Saved;

  // A fresh record.
  void init() { data_ = Saved{}; }
  const Saved& data() const { return data_; }

  // The record's binary stream; empty when it cannot be built.
  std::vector<std::uint8_t> save_to_data() const { return serializer::ObjectToByteArraySerialize(data_); }
  // Replaces the state with the record in the bytes; false (state unchanged) for absent or
  // unreadable bytes.
  bool load_from_data(std::span<const std::uint8_t> in_bytes) {
    std::shared_ptr<Saved> loaded = serializer::Deserialize<Saved>(in_bytes);
    if (!loaded) return false;
    data_ = std::move(*loaded);
    return true;
  }

 protected:
  record_store() = default;
  ~record_store() = default;

  Saved data_;
};
