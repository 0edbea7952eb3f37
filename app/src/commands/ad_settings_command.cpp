// `pasito ad-settings FILE|-`: the ad settings record a remote "AdSettings" document gives,
// as the ads manager reads it, for whoever writes the remote configuration.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "app/src/commands.h"
#include "game/AdsManager/ad_settings.h"

namespace app {
namespace {

int RunAdSettings(const std::string& file) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      return 2;
    }
    text << in.rdbuf();
  }
  Vantora::AdSettingsDocument record;
  // An empty value is no document: the defaults apply, as in the game.
  if (text.str().find_first_not_of(" \t\r\n") != std::string::npos) {
    auto parsed = Vantora::AdSettingsDocument::Parse(text.str());
    if (auto* error = std::get_if<std::string>(&parsed)) {
      std::cerr << "AdsManager: Error retrieving json from RemoteConfig with key 'AdSettings'\n"
                << (file == "-" ? "stdin" : file) << ": " << *error << "\n";
      return 1;
    }
    record = std::get<Vantora::AdSettingsDocument>(parsed);
    record.RemoveNegatives();
  }
  std::cout << record.ToJson().dump(2) << "\n";
  return 0;
}

}  // namespace

void RegisterAdSettingsCommand(CLI::App& cli, AppOptions&, std::function<int()>& run) {
  auto* sc = cli.add_subcommand(
      "ad-settings", "Print the ad settings record an AdSettings document gives, as JSON");
  auto file = std::make_shared<std::string>();
  sc->add_option("FILE", *file, "The document, or - for standard input")->required();
  sc->callback([&run, file] { run = [file] { return RunAdSettings(*file); }; });
}

}  // namespace app
