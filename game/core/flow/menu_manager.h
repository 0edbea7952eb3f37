#pragma once
// The main menu: the four category buttons. Choosing a category stores it, starts its map on
// the first stage and opens the map.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/ui/text.h"

class MenuManager : public engine::Component {
 public:
  engine::Handle<engine::Text> Level1, Level2, Level3, Level4;
  engine::Handle<engine::Text> ProgramacionBasica, Secuencias, Bucles, Funciones;

  void LoadMapScene(int category);

 protected:
  void Awake() override;
  void Start() override;
};
