#pragma once
// Whether a text is well-formed UTF-8. Text tables are often saved by a spreadsheet in its
// local code page (Latin-1), whose accented letters are not valid UTF-8.
#include <cstddef>
#include <optional>
#include <string_view>

// The offset of the first byte that does not start or continue a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points past U+10FFFF included), or none.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text);
