/*
 * Gathers the text table's keys into one list by walking the constants and arrays of TextKeys and
 * GlobalConstant.
 */
#include "game/core/texts/text_keys.h"

std::string_view TextKeys::PeanaName(GlobalConstant::Peana peana) {
  using P = GlobalConstant::Peana;
  switch (peana) {
    case P::Acuapark:
      return "acuapark";
    case P::Laboratorio:
      return "laboratorio";
    case P::BarcoPirata:
      return "barco_pirata";
    case P::Mono:
      return "mono";
    case P::Topo:
      return "topo";
    case P::Ninja:
      return "ninja";
    case P::Rana:
      return "rana";
    case P::Submarino:
      return "submarino";
  }
  // Reached only by a value that matches no case, such as an out-of-range number cast to Peana.
  return "";
}

std::vector<std::string> TextKeys::All() {
  std::vector<std::string> keys;
  keys.emplace_back(GlobalConstant::LEVELTXT);
  for (auto key : CATEGORY_NAMES) keys.emplace_back(key);
  for (int n = 1; n <= VICTORIA_COUNT; ++n) keys.push_back(Victoria(n));
  for (int n = 1; n <= DERROTA_COUNT; ++n) keys.push_back(Derrota(n));
  keys.emplace_back(GlobalConstant::ZONAPARENTALTXT);
  keys.emplace_back(GlobalConstant::WATCHREWARDEDTXT);
  keys.emplace_back(GlobalConstant::BOTONREWARDEDTXT);
  // The cast relies on the stages being numbered 0 to kPeanaCount - 1 without gaps; a number with
  // no case in PeanaName would add an empty key.
  for (int p = 0; p < GlobalConstant::kPeanaCount; ++p) {
    keys.emplace_back(PeanaName(static_cast<GlobalConstant::Peana>(p)));
  }
  for (auto key : LABELS) keys.emplace_back(key);
  for (auto key : LANGUAGE_NAMES) keys.emplace_back(key);
  return keys;
}
