/*
 * Builds the demo scene, renders it to a PNG and reads the file back to check its size, while a
 * log capture watches for complaints about pictures or fonts.
 */
#include "engine/render/demo_scene.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Set PASITO_SCREENSHOT_DIR to keep the picture for a look.
TEST(DemoScene, RendersHeadlessToAPngWithoutErrors) {
  World world;
  // Starts before the scene is built, so that messages logged while building it are checked too.
  log::LogCapture logs;
  BuildDemoScene();
  const char* keep = std::getenv("PASITO_SCREENSHOT_DIR");
  const auto dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
  const auto path = dir / "pasito_demo_1280x720.png";
  ASSERT_TRUE(RunScreenshot(world, {1280, 720}, 0.25, path.string()));
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  SDL_FreeSurface(png);
  // Every picture and font was found.
  EXPECT_FALSE(logs.Contains("not found")) << logs.lines().front();
  // The streamed text is evaluated only on failure, when at least one line was captured; it shows
  // the first line, which need not be the matching one.
  EXPECT_FALSE(logs.Contains("Cannot")) << logs.lines().front();
  if (!keep) std::filesystem::remove(path);
}

}  // namespace
