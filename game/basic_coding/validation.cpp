/*
 * Turns a level file into a played game: the chosen level is written to the stored preferences,
 * the game scene is loaded, and pieces are dragged from the panel to the sockets through simulated
 * pointer input. ReadBoard captures sockets and buttons once, and both rounds share that snapshot.
 * Assign pairs buttons with sockets, PlacePieces performs the drags, and the world then runs until
 * BoardIsReset or VictoryShown holds. The rounds must keep their order, because the first expects
 * progress still at 0 and the second expects 1.
 */
#include "game/basic_coding/validation.h"

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/end_level_canvas.h"
#include "game/basic_coding/game_manager.h"
#include "game/basic_coding/level_file.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/level_catalog.h"

namespace BasicCoding {

namespace {

constexpr double kRunLimit = 60;  // seconds of game time; the longest path takes ~10

// Raw pointers into the live scene, usable only while it stays loaded. ReadBoard makes sure both
// lists have the same length.
struct Board {
  std::vector<Socket*> sockets;        // path order
  std::vector<ButtonAction*> buttons;  // panel order
};

// Needs a scene whose game manager has already built its level; otherwise it fills `error` and
// returns none.
std::optional<Board> ReadBoard(std::string& error) {
  GameManager* game = GameManager::current();
  if (!game || !game->levelObject()) {
    error = "the game scene built no level";
    return std::nullopt;
  }
  Board board;
  for (const auto& s : game->_sockets) board.sockets.push_back(s.get());
  board.buttons = engine::World::Current().FindObjectsOfType<ButtonAction>();
  if (board.buttons.size() != board.sockets.size()) {
    error = std::to_string(board.sockets.size()) + " sockets but " +
            std::to_string(board.buttons.size()) + " panel buttons";
    return std::nullopt;
  }
  return board;
}

// For each socket, a panel button whose piece it expects; `swap` exchanges two sockets'
// buttons.
std::vector<ButtonAction*> Assign(const Board& board, std::optional<std::pair<int, int>> swap) {
  // Takes the first unused button of the expected kind for each socket, which never blocks a later
  // match, since only the kind counts. Sockets horizontal, vertical, horizontal with buttons
  // vertical, horizontal, horizontal get buttons 1, 0 and 2. A socket without a match stays null
  // for PlacePieces to report.
  std::vector<ButtonAction*> out(board.sockets.size(), nullptr);
  std::vector<bool> used(board.buttons.size(), false);
  for (std::size_t s = 0; s < board.sockets.size(); ++s) {
    for (std::size_t b = 0; b < board.buttons.size(); ++b) {
      Track* piece = board.buttons[b]->track();
      if (used[b] || !piece || piece->_TrackType != board.sockets[s]->CorrectTrackType()) continue;
      used[b] = true;
      out[s] = board.buttons[b];
      break;
    }
  }
  if (swap)
    std::swap(out[static_cast<std::size_t>(swap->first)],
              out[static_cast<std::size_t>(swap->second)]);
  return out;
}

// The latest socket that can take a wrong piece: its kind differs from a later socket's.
std::optional<std::pair<int, int>> WrongPair(const Board& board) {
  const int n = static_cast<int>(board.sockets.size());
  // Kinds horizontal, horizontal, vertical, vertical give {1, 2}: sockets 2 and 3 match, then 1
  // differs from 2. The signed count keeps the loop from running for a board with fewer than two
  // sockets.
  for (int i = n - 2; i >= 0; --i)
    for (int j = i + 1; j < n; ++j)
      if (board.sockets[static_cast<std::size_t>(i)]->CorrectTrackType() !=
          board.sockets[static_cast<std::size_t>(j)]->CorrectTrackType())
        return std::pair{i, j};
  return std::nullopt;
}

// Drags in socket order and stops at the first piece that does not land. A piece of the wrong kind
// must land too, since Setted is checked the same way in both rounds.
bool PlacePieces(engine::World& world, const std::vector<ButtonAction*>& order, const Board& board,
                 std::string& error) {
  engine::PointerDriver driver(world);
  for (std::size_t s = 0; s < order.size(); ++s) {
    if (!order[s]) {
      error = "no panel piece for socket " + std::to_string(s);
      return false;
    }
    driver.DragBetween(order[s]->gameObject(), board.sockets[s]->gameObject());
    if (!board.sockets[s]->Setted) {
      error = "a piece dragged onto socket " + std::to_string(s) + " did not land there";
      return false;
    }
  }
  return true;
}

// True once all sockets are empty, all buttons are back in view and no piece is active; a button
// without a piece is judged by its visibility alone.
bool BoardIsReset(const Board& board) {
  for (Socket* s : board.sockets)
    if (s->Setted) return false;
  for (ButtonAction* b : board.buttons) {
    if (!b->shown()) return false;
    if (Track* t = b->track(); t && t->gameObject().activeSelf()) return false;
  }
  return true;
}

// Both the panel and its text must be active through all their parents, so a panel enabled under a
// hidden parent does not count.
bool VictoryShown() {
  auto* canvas = engine::World::Current().FindObjectOfType<EndLevelCanvas>();
  engine::GameObject* panel = canvas ? canvas->_endLevelVictoryPanel.get() : nullptr;
  engine::Text* text = canvas ? canvas->victoryText.get() : nullptr;
  return panel && panel->activeInHierarchy() && text && text->gameObject().activeInHierarchy();
}

}  // namespace

LevelValidation ValidateLevel(engine::World& world, int stage, int level) {
  constexpr int category = static_cast<int>(GlobalConstant::Category::PBasic);
  LevelValidation result{stage, level, false, {}};
  const std::vector<std::string> files = LevelCatalog::LevelFiles(category, stage);
  const std::string name =
      level >= 0 && level < static_cast<int>(files.size())
          ? files[static_cast<std::size_t>(level)]
          : LevelCatalog::StageFolder(category, stage) + " level " + std::to_string(level);
  auto fail = [&](const std::string& why) {
    result.message = name + ": " + why;
    return result;
  };
  // Read before the preferences or the scene are touched, so an unreadable file leaves both as
  // they were.
  const LevelReadResult read = ReadLevel(stage, level);
  if (!read.ok()) {
    result.message = *read.error;
    return result;
  }

  const std::string key = DataManager::LevelKey(category, stage, level);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, category);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, stage);
  engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
  // Cleared so that a 1 found later can only come from this run.
  engine::PlayerPrefs::SetInt(key, 0);
  engine::PlayerPrefs::Store().Save();
  if (!world.LoadSceneNow(static_cast<int>(GlobalConstant::Scenes::basicPrograming)))
    return fail("the game scene is not registered");
  world.Step();  // the game manager builds the level before its first frame

  std::string error;
  const std::optional<Board> board = ReadBoard(error);
  if (!board) return fail(error);
  if (board->sockets.size() != read.level.pieces.size())
    return fail("the file has " + std::to_string(read.level.pieces.size()) + " pieces, the board " +
                std::to_string(board->sockets.size()) + " sockets");

  std::string wrongNote;
  if (const auto pair = WrongPair(*board)) {
    if (!PlacePieces(world, Assign(*board, pair), *board, error)) return fail(error);
    if (!world.RunUntil([&] { return BoardIsReset(*board); }, kRunLimit))
      return fail("a wrong piece in socket " + std::to_string(pair->first) +
                  " did not reset the board");
    if (engine::PlayerPrefs::GetInt(key) != 0)
      return fail("a wrong piece saved the level's progress");
    if (VictoryShown()) return fail("a wrong piece opened the victory screen");
    wrongNote = "a wrong piece in socket " + std::to_string(pair->first) + " reset the board";
  } else {
    // The final message tests for the leading word "every", so rewording this note means changing
    // that test too.
    wrongNote = "every piece is of one kind, so no piece can be wrong";
  }

  // Either way the board is empty here: reset after the first round, or not yet played on.
  if (!PlacePieces(world, Assign(*board, std::nullopt), *board, error)) return fail(error);
  if (!world.RunUntil([&] { return VictoryShown(); }, kRunLimit))
    return fail("the right pieces did not reach the victory screen");
  if (engine::PlayerPrefs::GetInt(key) != 1)
    return fail("the victory did not save the level's progress");

  result.ok = true;
  result.message = name + ": won with the right pieces in " +
                   std::to_string(board->sockets.size()) + " sockets; " + wrongNote +
                   " and saved nothing";
  if (wrongNote.rfind("every", 0) == 0)
    result.message = name + ": won with the right pieces in " +
                     std::to_string(board->sockets.size()) + " sockets; " + wrongNote;
  return result;
}

}  // namespace BasicCoding
