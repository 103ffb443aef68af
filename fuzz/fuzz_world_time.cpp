// The world-time server's plain-text answer: any body gives a time or none.
#include "fuzz/FuzzSupport.h"
#include "game/time/TimeControllerServer.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string body = FuzzText(data, size);
  if (auto time = Quillo::TimeControllerServer::ReadAnswerTime(body)) (void)time->ToIso();
  return 0;
}
