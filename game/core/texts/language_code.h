#pragma once
// The interface languages. The member names are also the column headings of the text table.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class LanguageCode : std::int32_t { EN = 0, ES = 1, FR = 2, IT = 3, PT = 4 };

inline constexpr std::array<LanguageCode, 5> kAllLanguageCodes = {
    LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::IT, LanguageCode::PT};

// "EN", "ES", ...
std::string_view LanguageCodeName(LanguageCode code);
// The member with exactly this name (case-sensitive), if any.
std::optional<LanguageCode> LanguageCodeFromName(std::string_view name);
