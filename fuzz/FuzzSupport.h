#pragma once
// Shared start of every fuzz target: the log stays quiet (a damaged input is logged on every run).
#include <string>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

inline std::string FuzzText(const unsigned char* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
