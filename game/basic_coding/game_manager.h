#pragma once
// Runs scene 4. Before its first frame it builds the level the child chose: each piece of
// the level becomes an empty socket at its place (expecting exactly that piece's kind) and
// a shuffled panel button. When the last socket is filled the figure runs along the sockets
// in path order, checking each piece on arrival: a wrong piece restarts the board, a right
// path ends in the goal animation, the saved progress and the victory screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "engine/tween/tween_handle.h"
#include "game/basic_coding/board_view.h"
#include "game/basic_coding/i_goal.h"
#include "game/basic_coding/i_start.h"
#include "game/core/ui/level_header.h"

namespace BasicCoding {

class Socket;
class Track;

class GameManager : public engine::Component {
 public:
  static GameManager* current() { return current_.get(); }

  // Found in the level.
  engine::Handle<engine::Transform> _Player;
  engine::Handle<IGoal> _Goal;
  engine::Handle<IStart> _Start;
  // Set by the scene.
  engine::Handle<engine::Transform> _levels;
  std::string _GO_ButtonAction;  // panel button template (carries ButtonAction)
  engine::Handle<engine::Transform> _slicesActionPanel;
  engine::Handle<engine::SpriteRenderer> backGround;
  std::string _GO_Socket;  // socket template (carries Socket and its marker sprite)
  engine::Handle<LevelHeader> levelHeader;
  // The interface's canvas and the ways (0 to interfaceArrangements - 1) it can make room for
  // a board of a number of pieces (the canvas's size in its reference units, the strips a
  // banner takes): arranging itself that way, it returns the room it leaves. Once the level is
  // built the arrangement that shows the board largest, clear of the buttons standing in its
  // room, is kept and the main camera fitted to it; again whenever the screen's size or the
  // banner changes. Without them the camera is left as it is.
  engine::Handle<engine::CanvasScaler> boardCanvas;
  std::function<BoardRoom(int pieces, engine::Vector2 canvasSize, ScreenInsets banner, int way)>
      arrangeInterface;
  int interfaceArrangements = 1;
  float maxCellUnits = 320;
  // In path order: index = _socketID.
  std::vector<engine::Handle<Socket>> _sockets;

  // The panel order's seed; none draws one from the system. Set it before the first frame
  // for a repeatable panel.
  std::optional<std::uint64_t> shuffleSeed;

  void CheckEndGame();
  void NextLevel();
  void SetBackground(const std::shared_ptr<engine::Sprite>& backgroundImage);
  std::vector<Track*>& ShuffleListOrder(std::vector<Track*>& list);
  bool CheckInstruction(Socket* socket);

  // The level object built under _levels (null before the first frame or when its file
  // could not be read).
  engine::GameObject* levelObject() const { return level_.get(); }
  // Whether the figure is on its way (from the last socket filled to a restart or the goal).
  bool running() const { return run_.IsActive(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildLevel();
  void TakeLevelChild(engine::GameObject& child);
  void BuildSockets(engine::GameObject& tracks);
  // Measures the board as built, then fits it.
  void FitCameraToBoard();
  // Arranges the interface and the camera for the board and the screen as they are now.
  void FitToScreen();
  void RunSequence();

  // The world rectangles of the board's pictures, their box and one cell's side.
  struct BoardShape {
    std::vector<engine::Rect> parts;
    engine::Rect box;
    float cell = 0;
  };
  std::optional<BoardShape> board_;
  engine::Vector2 fittedScreen_;
  ScreenInsets fittedBanner_;  // fractions of the screen's height
  engine::Handle<engine::GameObject> level_;
  engine::tween::SequenceHandle run_;
  static engine::Handle<GameManager> current_;
};

}  // namespace BasicCoding
