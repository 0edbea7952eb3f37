/*
 * Tests a program against a level's palette and area sizes and words the first problem found.
 * CheckProgram walks the main program and then the function body with one Checker, and measures
 * room only when both have passed. The Checker remembers which area it is walking, because that
 * decides whether a function call is allowed and which name heads the message. An empty optional
 * means no problem at each level, so the first message found is handed straight up.
 */
#include "game/sequences/program_check.h"

#include <fmt/format.h>

#include <vector>

#include "game/sequences/program_text.h"

namespace Sequences {

namespace {

class Checker {
 public:
  explicit Checker(const PaletteData& palette) : palette_(palette) {}

  std::optional<std::string> Area(const std::vector<ProgramItem>& items, ProgramArea area) {
    area_ = area;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The place is worded before the item is tested, so each refusal can quote it. Positions
      // count from 1, and a loop is quoted whole, as in '2{U J}' (piece 3).
      const std::string where = fmt::format("'{}' (piece {})", PrintProgramText({items[i]}), i + 1);
      if (auto problem = Item(items[i], where)) return Named(*problem);
    }
    return std::nullopt;
  }

  std::optional<std::string> Named(const std::string& problem) const {
    return fmt::format("{}: {}", AreaName(area_), problem);
  }
  static std::string_view AreaName(ProgramArea area) {
    return area == ProgramArea::Main ? "main program" : "function body";
  }

 private:
  std::optional<std::string> Item(const ProgramItem& item, const std::string& where) {
    if (const auto* action = std::get_if<ActionType>(&item)) return Action(*action, where);
    if (std::holds_alternative<FunctionCall>(item)) return Call(where);
    const auto& loop = std::get<Loop>(item);
    // The missing loop button is reported before a bad count, and both before anything in the
    // body.
    if (!palette_.loop) return where + ": this level's palette has no loop button";
    if (loop.loops < Loop::kMinLoops || loop.loops > Loop::kMaxLoops)
      return fmt::format("{}: a loop repeats {} to {} times, not {}", where, Loop::kMinLoops,
                         Loop::kMaxLoops, loop.loops);
    for (const auto& step : loop.body) {
      const auto* action = std::get_if<ActionType>(&step);
      // Nests the loop's own wording, giving 'J' in loop '2{U J}' (piece 3).
      const std::string inner =
          fmt::format("'{}' in loop {}", action ? ActionLetter(*action) : 'F', where);
      if (auto problem = action ? Action(*action, inner) : Call(inner)) return problem;
    }
    return std::nullopt;
  }

  std::optional<std::string> Action(ActionType action, const std::string& where) const {
    if (palette_.Has(action)) return std::nullopt;
    return fmt::format("{}: this level's palette has no {} button", where, ActionName(action));
  }

  std::optional<std::string> Call(const std::string& where) const {
    // Must come before the palette test: a call in the function body is refused even when the
    // level has a function button.
    if (area_ == ProgramArea::Function)
      return where + ": the function body cannot call the function";
    if (!palette_.function) return where + ": this level's palette has no function button";
    return std::nullopt;
  }

  // Held by reference, so the palette has to outlive the checker.
  const PaletteData& palette_;
  ProgramArea area_ = ProgramArea::Main;
};

std::optional<std::string> Room(const std::vector<ProgramItem>& items, int maxSize,
                                ProgramArea area) {
  const int slots = OccupiedSlots(items);
  if (slots <= maxSize) return std::nullopt;
  return fmt::format("{}: needs {} slots, the area has {}", Checker::AreaName(area), slots,
                     maxSize);
}

}  // namespace

std::optional<std::string> CheckProgram(const Program& program, const PaletteData& palette,
                                        AreaSizes sizes) {
  Checker checker(palette);
  if (auto problem = checker.Area(program.main, ProgramArea::Main)) return problem;
  // An empty function body passes on a level without one, so callers need not treat such levels
  // specially.
  if (!program.function.empty() && !palette.function)
    return "function body: this level has no function body";
  if (auto problem = checker.Area(program.function, ProgramArea::Function)) return problem;
  if (auto problem = Room(program.main, sizes.main, ProgramArea::Main)) return problem;
  return Room(program.function, sizes.function, ProgramArea::Function);
}

}  // namespace Sequences
