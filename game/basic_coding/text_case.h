#pragma once
// Upper case of interface texts (UTF-8). Covers what the game's five languages need: ASCII
// and the accented Latin letters (á é í ó ú ñ ç à è ì ò ù â ê ô ã õ ü ...).
#include <string>
#include <string_view>

namespace BasicCoding {

std::string UpperCase(std::string_view text);

}  // namespace BasicCoding
