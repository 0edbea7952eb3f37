#pragma once
// Upper case of a UTF-8 text in the languages of the text table (ASCII and the accented
// Latin letters), for titles such as the category label of the level header.
#include <string>
#include <string_view>

std::string UpperCase(std::string_view text);
