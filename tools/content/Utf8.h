#pragma once
// UTF-8 <-> UTF-32 conversion for the content tools. Words are handled as std::u32string
// internally so that Ä, Ö and Ü count as one letter each.
#include <string>
#include <string_view>

namespace lettrova::content {

/// Decodes UTF-8; a malformed byte sequence becomes U+FFFD so callers can reject it.
std::u32string DecodeUtf8(std::string_view text);

/// Encodes UTF-32 code points as UTF-8.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lettrova::content
