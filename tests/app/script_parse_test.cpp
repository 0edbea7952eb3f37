/*
 * Feeds script text to ParseScript and checks both outcomes: numbered lines with their arguments
 * split, or a single error carrying the line and a message. A separate test reads
 * docs/automation.md from disk and holds the command table against it, so adding or respelling a
 * command without editing the document fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/src/script/script.h"
#include "app/src/script/script_verbs.h"

using app::ParseScript;

TEST(ScriptParse, CommandsQuotesAndComments) {
  // Comment and blank lines yield no entry but still count for numbering: six lines of text give
  // four commands, and the first of them, wait, is number 2. The first line ends in \r\n to cover
  // that ending too.
  const auto parsed = ParseScript(
      "# a walk\r\n"
      "wait 1.5\n"
      "\n"
      "tap Canvas/Menu/Bucles   # the loops category\n"
      "assert-text Canvas/Title \"Loops and \\\"more\\\"\"\n"
      "drag A/B 1.5,-2 12\n");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.lines.size(), 4u);
  EXPECT_EQ(parsed.lines[0].number, 2);
  EXPECT_EQ(parsed.lines[1].args, (std::vector<std::string>{"Canvas/Menu/Bucles"}));
  EXPECT_EQ(parsed.lines[2].args[1], "Loops and \"more\"");
  EXPECT_EQ(parsed.lines[3].args.size(), 3u);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  // The third script has an empty line before its fault, so 3 comes out only if blank lines are
  // counted.
  for (const Case& c : {Case{"wait 1\nfly away\n", 2, "unknown command 'fly'"},
                        Case{"tap\n", 1, "'tap' takes 1 argument(s), got 0"},
                        Case{"wait 1\n\nassert-text A \"open\n", 3, "unclosed quote"}}) {
    const auto parsed = ParseScript(c.text);
    ASSERT_TRUE(parsed.error) << c.text;
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_NE(parsed.error->message.find(c.fragment), std::string::npos) << parsed.error->message;
  }
}

// The command table is the one list of commands: each row has a handler and a line in
// docs/automation.md written as the row spells its words.
TEST(ScriptParse, EveryCommandIsDocumented) {
  std::ifstream in(std::string(PASITO_TEST_CONTENT_DIR) + "/../docs/automation.md");
  ASSERT_TRUE(in);
  std::stringstream doc;
  doc << in.rdbuf();
  std::string table = doc.str();
  // Markdown escapes the bar inside a table cell.
  for (std::size_t at = 0; (at = table.find("\\|", at)) != std::string::npos;) table.erase(at, 1);
  for (const app::ScriptVerb& verb : app::ScriptVerbs()) {
    EXPECT_TRUE(verb.run) << verb.name;
    EXPECT_LE(verb.minArgs, verb.maxArgs) << verb.name;
    // A command without usage words must stand alone between the backticks; otherwise one space
    // and the usage follow its name.
    std::string row = "| `" + std::string(verb.name);
    if (!verb.usage.empty()) row += " " + std::string(verb.usage);
    row += "` |";
    EXPECT_NE(table.find(row), std::string::npos) << "docs/automation.md has no row " << row;
  }
}
