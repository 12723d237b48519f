// lib_network::network_enum: the constants and shared types of the packet clients.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lib_network {

class network_enum {
 public:
  // Retries of one main-client request after answers with a failure status.
  static constexpr int MAX_TRY_COUNT = 1;
  // How long the main client waits for an answer, in unscaled seconds.
  static constexpr float PACKET_WAIT_MAX_TIME = 10.0f;
  // The pause before the next attempt after any failure.
  static constexpr float DELAY_AFTER_ERROR = 3.0f;
  // The pause before the next request after a success.
  static constexpr float DELAY_AFTER_SUCCESS = 0.01f;
  // A main-client request that has had no response at all for this long, counted from the first
  // attempt of the run, is given up as a time-out while the device is online.
  static constexpr float NO_RESPONSE_MAX_TIME = 10.0f;

  // The most fields an answer may have; a longer one is read as no answer.
  static constexpr std::size_t MAX_ANSWER_FIELDS = 100000;

  enum class state : int { IDLE = 0, SEND = 1, ERROR = 2 };

  // The answer callback: the answer's fields (position 0 is never read), or null for an empty
  // answer. It runs only for an answer with a success status.
  using callback_with_obj = std::function<void(const std::vector<std::string>* in_items)>;
};

}  // namespace lib_network
