// serializer: every saved record of the game to MS-NRBF bytes and back (engine/nrbf does the
// format). Record classes declare their wire name and members once (see engine/nrbf/binding.h).
// Failures never escape: they are logged as one line ("Serialize error : ..." / "Deserialize
// error : ...") and answered with an empty result.
//
// This header only declares. A record's codecs are built once, in the source of the kind that
// owns the record, which includes serializer_codec.h and instantiates it:
//   template struct serializer::record<ns_trophy::trophy_info_mgr_saved_data>;
// A record used but instantiated nowhere fails to link.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/base64.h"

class serializer {
 public:
  static constexpr const char* TAG = "serializer";
  // The library name every record class of the game is written under.
  static constexpr const char* LIBRARY = "tenthwave, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The two directions of one record class (serializer_codec.h defines them).
  template <class T>
  struct record {
    // The MS-NRBF bytes of the object and everything it references; empty when they cannot be
    // built (logged).
    static std::vector<std::uint8_t> write(const T& in_obj);
    // The record read from the bytes (also from its earlier form, where T names one); null for
    // empty bytes, or (logged) for bytes that do not hold a T at the root.
    static std::shared_ptr<T> read(std::span<const std::uint8_t> in_bytes);
  };

  // The MS-NRBF bytes of the object and everything it references; empty for a null object.
  template <class T>
  static std::vector<std::uint8_t> ObjectToByteArraySerialize(const std::shared_ptr<T>& obj) {
    if (!obj) return {};
    return record<T>::write(*obj);
  }
  template <class T>
  static std::vector<std::uint8_t> ObjectToByteArraySerialize(const T& obj) {
    return record<T>::write(obj);
  }

  // The same bytes as base64 text; empty for a null object.
  template <class T>
  static std::string ObjectToStringSerialize(const T& obj) {
    std::vector<std::uint8_t> bytes = ObjectToByteArraySerialize(obj);
    return bytes.empty() ? std::string() : engine::codec::base64::encode(bytes);
  }

  // The record read from the bytes; null for empty bytes, or (logged) for bytes that do not
  // hold a T at the root.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> byteData) {
    return record<T>::read(byteData);
  }
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::vector<std::uint8_t>& byteData) {
    return record<T>::read(std::span<const std::uint8_t>(byteData));
  }
  // From base64 text; null for an empty text, or (logged) for text that is not base64.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::string_view xmlText) {
    if (xmlText.empty()) return nullptr;
    auto bytes = engine::codec::base64::decode(xmlText);
    if (!bytes) {
      log_error("Deserialize error : the text is not base64");
      return nullptr;
    }
    return record<T>::read(std::span<const std::uint8_t>(*bytes));
  }

  // One error line to the engine's log (engine/core/debug_log.h), where tests see it.
  static void log_error(const std::string& in_line);
};
