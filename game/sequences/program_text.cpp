/*
 * Reads program text into items and prints items back in the same notation. Parser goes through
 * the text once from left to right, keeping the read position and at most one open loop; while
 * that loop is open, pieces collect in it, and its '}' moves it into the item list. The first
 * error stops the parse and comes back with its token and column. ParseProgram runs this for the
 * main text and then the function text, and fills in the program only if both succeed.
 */
#include "game/sequences/program_text.h"

#include <fmt/format.h>

#include <cctype>

namespace Sequences {

namespace {

bool IsSpace(char c) {
  // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsBrace(char c) {
  return c == '{' || c == '}';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Parser {
 public:
  Parser(std::string_view text, ProgramArea area) : text_(text), area_(area) {}

  // Each turn either moves pos_ forward or sets an error, so the loop ends on any text. Empty or
  // blank text gives an empty list without error.
  ParsedItems Run() {
    ParsedItems out;
    while (!out.error) {
      SkipSpaces();
      if (pos_ >= text_.size()) break;
      const std::size_t start = pos_;
      const char c = text_[pos_];
      if (c == '}') {
        if (!loop_) {
          out.error = Error(start, 1, "'}' closes no loop");
        } else {
          out.items.push_back(std::move(*loop_));
          // Moving the loop out leaves the optional engaged; without the reset, later pieces would
          // go into a closed loop.
          loop_.reset();
          ++pos_;
        }
      } else if (c == '{') {
        out.error = Error(start, 1, "a loop needs its count before '{', as in 3{U J}");
      } else if (IsDigit(c)) {
        out.error = LoopOpen(start);
      } else {
        out.error = Piece(start, out.items);
      }
    }
    // The error points at the opening token, not the end of the text: "U 2{R" reports '2{' at
    // column 3.
    if (!out.error && loop_)
      out.error =
          Error(loop_start_, loop_token_length_, "this loop is not closed: a '}' is missing");
    // A failed parse hands out no partial program.
    if (out.error) out.items.clear();
    return out;
  }

 private:
  void SkipSpaces() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  // The word starting at `start`, up to the next space or brace.
  std::size_t WordLength(std::size_t start) const {
    // Braces end a word as spaces do, so 3{U needs no spaces: the word at 3 has length 1.
    std::size_t end = start;
    while (end < text_.size() && !IsSpace(text_[end]) && !IsBrace(text_[end])) ++end;
    return end - start;
  }
  ProgramTextError Error(std::size_t start, std::size_t length, std::string reason) const {
    // Columns count from 1. The token is copied, so the error can outlive the parsed text.
    return {std::string(text_.substr(start, length)), static_cast<int>(start) + 1,
            std::move(reason)};
  }

  // Reads a count with its brace and opens the loop. Tests run from form to meaning: 3x is an
  // unknown token, "3 {" fails because the brace must touch the count, and only then come nesting
  // and range.
  std::optional<ProgramTextError> LoopOpen(std::size_t start) {
    const std::size_t digits = WordLength(start);
    const std::string_view word = text_.substr(start, digits);
    for (char d : word)
      if (!IsDigit(d)) return Error(start, digits, "unknown token");
    const bool braced = start + digits < text_.size() && text_[start + digits] == '{';
    if (!braced) return Error(start, digits, "a loop count must be followed by '{', as in 3{U J}");
    const std::size_t length = digits + 1;
    if (loop_) return Error(start, length, "a loop cannot hold another loop");
    // Compare as text first so that a huge count cannot overflow.
    const bool inRange =
        word.size() == 1 && word[0] >= '0' + Loop::kMinLoops && word[0] <= '0' + Loop::kMaxLoops;
    // The one-character rule refuses 03{ as well as 0{ and 12{, and lets the digit be converted by
    // subtracting '0' below.
    if (!inRange)
      return Error(
          start, length,
          fmt::format("loop count {} is outside {}..{}", word, Loop::kMinLoops, Loop::kMaxLoops));
    loop_ = Loop{word[0] - '0', {}};
    loop_start_ = start;
    loop_token_length_ = length;
    pos_ = start + length;
    return std::nullopt;
  }

  std::optional<ProgramTextError> Piece(std::size_t start, std::vector<ProgramItem>& items) {
    const std::size_t length = WordLength(start);
    // Pieces have to be kept apart by spaces or braces: UJ is one unknown token, not two actions.
    if (length != 1) return Error(start, length, "unknown token");
    const char c = text_[start];
    pos_ = start + 1;
    if (c == 'F') {
      // Refused here, inside loops too, as the area is known from the start.
      if (area_ == ProgramArea::Function)
        return Error(start, 1, "the function body cannot call the function");
      Append(FunctionCall{}, items);
      return std::nullopt;
    }
    if (const auto action = ActionFromLetter(c)) {
      Append(*action, items);
      return std::nullopt;
    }
    return Error(start, 1, "unknown token");
  }

  template <typename Step>
  void Append(Step step, std::vector<ProgramItem>& items) {
    // The open loop alone decides where a piece goes, so Piece need not know whether it is inside
    // one.
    if (loop_)
      loop_->body.push_back(step);
    else
      items.push_back(step);
  }

  // Only a view: the caller's text must stay alive while the parser runs.
  std::string_view text_;
  ProgramArea area_;
  std::size_t pos_ = 0;
  std::optional<Loop> loop_;
  std::size_t loop_start_ = 0;
  std::size_t loop_token_length_ = 0;
};

void PrintStep(const LoopStep& step, std::string& out) {
  if (const auto* action = std::get_if<ActionType>(&step))
    out += ActionLetter(*action);
  else
    out += 'F';
}

}  // namespace

std::string ProgramTextError::message() const {
  if (token.empty()) return fmt::format("at column {}: {}", column, reason);
  return fmt::format("token '{}' at column {}: {}", token, column, reason);
}

ParsedItems ParseProgramText(std::string_view text, ProgramArea area) {
  return Parser(text, area).Run();
}

ParsedProgram ParseProgram(std::string_view mainText, std::string_view functionText) {
  ParsedProgram out;
  auto main = ParseProgramText(mainText, ProgramArea::Main);
  // An error in the main text returns before the function text is read, so one message is reported
  // at a time.
  if (!main.ok()) {
    out.error = "main program: " + main.error->message();
    return out;
  }
  auto function = ParseProgramText(functionText, ProgramArea::Function);
  if (!function.ok()) {
    out.error = "function body: " + function.error->message();
    return out;
  }
  out.program = {std::move(main.items), std::move(function.items)};
  return out;
}

// Prints loops, empty ones too, in the form the parser reads, such as 2{R U} F or 2{}. Counts are
// printed unchecked, so one outside 1 to 5 shows up in messages but would not parse back.
std::string PrintProgramText(const std::vector<ProgramItem>& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ' ';
    if (const auto* loop = std::get_if<Loop>(&item)) {
      // The doubled brace is fmt's escape for a single '{'.
      out += fmt::format("{}{{", loop->loops);
      for (std::size_t i = 0; i < loop->body.size(); ++i) {
        if (i > 0) out += ' ';
        PrintStep(loop->body[i], out);
      }
      out += '}';
    } else if (const auto* action = std::get_if<ActionType>(&item)) {
      out += ActionLetter(*action);
    } else {
      out += 'F';
    }
  }
  return out;
}

}  // namespace Sequences
