#include "engine/render/svg_size.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using engine::DeclaredSvgSize;

namespace {

// The size the rasteriser gives a whole drawing of `svg`.
std::optional<engine::Vector2> RasterisedSize(const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!s) return std::nullopt;
  const engine::Vector2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  return size;
}

}  // namespace

// Every shipped picture: the size read from its root element is the rasteriser's.
TEST(SvgSize, MatchesTheRasteriserOnEveryShippedPicture) {
  int read = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PASITO_TEST_CONTENT_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(in), {}};
    const auto declared = DeclaredSvgSize(svg);
    if (!declared) continue;  // the sprite asks the rasteriser: nothing to compare
    ++read;
    const auto drawn = RasterisedSize(svg);
    ASSERT_TRUE(drawn) << entry.path();
    EXPECT_EQ(declared->x, drawn->x) << entry.path();
    EXPECT_EQ(declared->y, drawn->y) << entry.path();
  }
  EXPECT_GT(read, 0);
}

// Forms the reader follows, each checked against the rasteriser, and forms it leaves to it.
TEST(SvgSize, ReadsPlainSizesAndLeavesTheRestToTheRasteriser) {
  const std::string shape = "<rect width='10' height='10'/></svg>";
  struct Case {
    const char* root;
    bool read;
  };
  const Case cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'>", true},
      {"<svg width=\"10.5px\" height=\"7.2\">", true},
      {"<svg viewBox='0 0 160 90'>", true},
      {"<svg viewBox='0,0,33.3,20'>", true},
      {"<svg height='50' viewBox='0 0 200 100'>", true},
      {"<?xml version='1.0'?>\n<!-- art <svg width='1'> -->\n<svg width='64' height='32'>", true},
      {"<svg width='50%' height='40' viewBox='0 0 10 10'>", false},
      {"<svg width='5mm' height='5mm'>", false},
      {"<svg>", false},  // the rasteriser measures the shapes
      {"<svgx width='10' height='10'>", false},
      {"<svg width='0' height='10'>", false},
  };
  for (const Case& c : cases) {
    const std::string svg = std::string(c.root) + shape;
    const auto declared = DeclaredSvgSize(svg);
    EXPECT_EQ(declared.has_value(), c.read) << c.root;
    if (!declared) continue;
    const auto drawn = RasterisedSize(svg);
    ASSERT_TRUE(drawn) << c.root;
    EXPECT_EQ(declared->x, drawn->x) << c.root;
    EXPECT_EQ(declared->y, drawn->y) << c.root;
  }
}
