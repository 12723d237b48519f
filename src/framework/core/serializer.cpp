/*
 * Passes serializer's error lines on to the engine's debug log.
 */
#include "src/framework/core/serializer.h"

#include "engine/core/debug_log.h"

void serializer::log_error(const std::string& in_line) { engine::debug_log::log_error(in_line); }
