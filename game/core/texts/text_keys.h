#pragma once
// Every key the game looks up in the text table, in one place: the keys of GlobalConstant,
// the numbered end-of-level texts, the stage names and the label keys the scenes give their
// SetText labels. content/texts.csv holds exactly these keys (a test checks both ways), so a
// new label key is added here and in the table together.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/global_constant.h"

struct TextKeys {
  // How many numbered cheering (victoria1...) and consoling (derrota1...) texts there are.
  static constexpr int VICTORIA_COUNT = 9;
  static constexpr int DERROTA_COUNT = 4;

  // Labels of the scenes.
  static constexpr std::string_view APP_NAME = "app_name";
  static constexpr std::string_view MENU_TITLE = "menu_title";
  static constexpr std::string_view LOADING = "loading";
  static constexpr std::string_view CLOSE = "close";
  static constexpr std::string_view LOCKED_LEVEL = "locked_level";
  static constexpr std::string_view GO = "go";
  static constexpr std::string_view MAIN_PROGRAM = "main_program";
  static constexpr std::string_view FUNCTION_AREA = "function_area";
  static constexpr std::string_view NEXT = "next";
  static constexpr std::string_view AGAIN = "again";
  static constexpr std::string_view SOUND = "sound";
  static constexpr std::string_view SOUND_ON = "sound_on";
  static constexpr std::string_view SOUND_OFF = "sound_off";
  static constexpr std::string_view PARENTAL_GATE_TITLE = "parental_gate_title";
  static constexpr std::string_view PARENTAL_GATE_HINT = "parental_gate_hint";
  static constexpr std::string_view PARENTS_AREA_TITLE = "parents_area_title";
  static constexpr std::string_view PARENTAL_INFO = "parental_info";
  static constexpr std::string_view VERSION = "version";
  static constexpr std::string_view RATE_APP = "rate_app";
  static constexpr std::string_view MORE_GAMES = "more_games";
  static constexpr std::string_view FOLLOW_US = "follow_us";
  static constexpr std::string_view WEBSITE = "website";
  static constexpr std::string_view PRIVACY_POLICY = "privacy_policy";
  static constexpr std::string_view RATE_TITLE = "rate_title";
  static constexpr std::string_view RATE_TEXT = "rate_text";
  static constexpr std::string_view RATE_YES = "rate_yes";
  static constexpr std::string_view RATE_LATER = "rate_later";
  static constexpr std::string_view RATE_NEVER = "rate_never";
  static constexpr std::string_view PROGRESS = "progress";
  static constexpr std::string_view PRIVACY_CHOICES = "privacy_choices";
  static constexpr std::string_view CONSENT_TITLE = "consent_title";
  static constexpr std::string_view CONSENT_TEXT = "consent_text";
  static constexpr std::string_view CONSENT_ACCEPT = "consent_accept";
  static constexpr std::string_view CONSENT_REJECT = "consent_reject";
  static constexpr std::string_view PROGRESS_TITLE = "progress_title";
  static constexpr std::string_view RESET_CONFIRM = "reset_confirm";
  static constexpr std::string_view RESET_YES = "reset_yes";
  static constexpr std::string_view RESET_NO = "reset_no";
  static constexpr std::string_view LANGUAGE = "language";
  // The menu's notice while progress cannot be saved, and what a parent can do about it.
  static constexpr std::string_view SAVE_PROBLEM = "save_problem";
  static constexpr std::string_view SAVE_PROBLEM_HINT = "save_problem_hint";
  // Each language's own name, the same in every column: a parent looks for their language
  // written as they know it.
  static constexpr std::array<std::string_view, 5> LANGUAGE_NAMES = {
      "language_en", "language_es", "language_fr", "language_it", "language_pt"};

  static constexpr std::array<std::string_view, 41> LABELS = {
      APP_NAME,
      MENU_TITLE,
      LOADING,
      CLOSE,
      LOCKED_LEVEL,
      GO,
      MAIN_PROGRAM,
      FUNCTION_AREA,
      NEXT,
      AGAIN,
      SOUND,
      SOUND_ON,
      SOUND_OFF,
      PARENTAL_GATE_TITLE,
      PARENTAL_GATE_HINT,
      PARENTS_AREA_TITLE,
      PARENTAL_INFO,
      VERSION,
      RATE_APP,
      MORE_GAMES,
      FOLLOW_US,
      WEBSITE,
      PRIVACY_POLICY,
      RATE_TITLE,
      RATE_TEXT,
      RATE_YES,
      RATE_LATER,
      RATE_NEVER,
      PROGRESS,
      PRIVACY_CHOICES,
      CONSENT_TITLE,
      CONSENT_TEXT,
      CONSENT_ACCEPT,
      CONSENT_REJECT,
      PROGRESS_TITLE,
      RESET_CONFIRM,
      RESET_YES,
      RESET_NO,
      LANGUAGE,
      SAVE_PROBLEM,
      SAVE_PROBLEM_HINT,
  };

  // "victoria1" ... "victoria9" for n = 1 to 9.
  static std::string Victoria(int n) { return Numbered(GlobalConstant::VICTORIATXT, n); }
  // "derrota1" ... "derrota4" for n = 1 to 4.
  static std::string Derrota(int n) { return Numbered(GlobalConstant::DERROTATXT, n); }

  // The stage's name key: acuapark, laboratorio, barco_pirata, mono, topo, ninja, rana,
  // submarino.
  static std::string_view PeanaName(GlobalConstant::Peana peana);

  // The category name keys, in category order.
  static constexpr std::array<std::string_view, 4> CATEGORY_NAMES = {
      GlobalConstant::PROGRAMACIONBASICATXT, GlobalConstant::SECUENCIASTXT,
      GlobalConstant::BUCLESTXT, GlobalConstant::FUNCIONESTXT};

  // Every key above, the GlobalConstant keys included (the two prefixes as their numbered
  // keys).
  static std::vector<std::string> All();

 private:
  static std::string Numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
  }
};
