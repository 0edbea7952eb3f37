/* Rasterises SVG files with SDL_image (the same nanosvg the game uses, so what shows here is
 * what the game shows) onto one contact sheet PNG: a colour row above a greyscale row for
 * each file, on a checkerboard so transparent edges are visible, each cell labelled.
 *
 * usage: contact_sheet OUT.png CELL COLUMNS FILE.svg...
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char *kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
/* Pixels: the height of the label strip, and the space between cells. */
enum { kLabel = 18, kGap = 8 };

static void Checker(SDL_Surface *sheet, SDL_Rect area) {
  const int tile = 12;
  for (int y = 0; y < area.h; y += tile) {
    for (int x = 0; x < area.w; x += tile) {
      SDL_Rect r = {area.x + x, area.y + y, tile, tile};
      /* Tiles on the right and bottom edges are cut to the area. With a cell of 100, the last tile
         starts at 96 and keeps 4 of its 12 pixels. */
      if (r.x + r.w > area.x + area.w) r.w = area.x + area.w - r.x;
      if (r.y + r.h > area.y + area.h) r.h = area.y + area.h - r.y;
      int light = ((x / tile) + (y / tile)) % 2;
      SDL_FillRect(sheet, &r, light ? SDL_MapRGB(sheet->format, 236, 236, 236)
                                    : SDL_MapRGB(sheet->format, 206, 206, 206));
    }
  }
}

/* Luma with the Rec. 601 weights: what a colour-blind check by greyscale screenshot sees. */
static SDL_Surface *Greyscale(SDL_Surface *src) {
  /* RGBA32 means the byte order R, G, B, A on every platform, which the indices below rely on. The
     result is a new surface that the caller frees. */
  SDL_Surface *g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!g) return NULL;
  SDL_LockSurface(g);
  for (int y = 0; y < g->h; ++y) {
    Uint8 *p = (Uint8 *)g->pixels + y * g->pitch;
    for (int x = 0; x < g->w; ++x, p += 4) {
      /* The weights add up to 1000, so white stays 255, and pure red gives 299 * 255 / 1000 = 76.
         The fourth byte, alpha, is left alone so that edges stay transparent. */
      Uint8 l = (Uint8)((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
      p[0] = p[1] = p[2] = l;
    }
  }
  SDL_UnlockSurface(g);
  return g;
}

/* Returns a surface the caller frees, or NULL if the file cannot be opened or rendered. The stream
   is closed here in either case. */
static SDL_Surface *LoadSvg(const char *path, int cell) {
  SDL_RWops *rw = SDL_RWFromFile(path, "rb");
  if (!rw) return NULL;
  SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, cell, cell);
  SDL_RWclose(rw);
  return s;
}

int main(int argc, char **argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: %s OUT.png CELL COLUMNS FILE.svg...\n", argv[0]);
    return 2;
  }
  const char *out = argv[1];
  int cell = atoi(argv[2]), columns = atoi(argv[3]);
  int count = argc - 4;
  /* atoi gives 0 for text that is not a number, so such arguments are caught here too, before
     columns is used as a divisor. */
  if (cell < 16 || columns < 1) {
    fprintf(stderr, "bad CELL or COLUMNS\n");
    return 2;
  }
  /* With no subsystem flags SDL opens no window, so the tool runs without a display. */
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    fprintf(stderr, "init: %s\n", SDL_GetError());
    return 1;
  }
  /* If the font is missing the sheet is still made, only without labels. */
  TTF_Font *font = TTF_OpenFont(kFont, 13);
  /* Rounds up: 5 files in 4 columns give (5 + 3) / 4 = 2 rows. */
  int rows = (count + columns - 1) / columns;
  /* A cell of 64 gives cw = 72 and ch = 128 + 18 + 16 = 162, so 4 columns by 2 rows make a sheet
     of 296 x 332. */
  int cw = cell + kGap, ch = 2 * cell + kLabel + 2 * kGap;
  SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cw + kGap, rows * ch + kGap,
                                                      32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 255, 255, 255));
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    const char *path = argv[4 + i];
    /* In that layout the sixth file, i = 5, falls in column 1 of row 1, at x0 = 80 and y0 = 170. */
    int x0 = kGap + (i % columns) * cw, y0 = kGap + (i / columns) * ch;
    SDL_Rect top = {x0, y0, cell, cell}, bottom = {x0, y0 + cell + kGap / 2, cell, cell};
    Checker(sheet, top);
    Checker(sheet, bottom);
    SDL_Surface *img = LoadSvg(path, cell);
    if (!img || img->w == 0 || img->h == 0) {
      /* A failed file keeps its place as two empty checkerboards without a label, and the loop
         goes on to the next one. */
      fprintf(stderr, "FAILED %s: %s\n", path, SDL_GetError());
      ++failures;
      continue;
    }
    printf("%s -> %dx%d\n", path, img->w, img->h);
    SDL_Surface *grey = Greyscale(img);
    /* Centres a picture that does not fill the square: one of 64 x 40 in a cell of 64 starts 12
       pixels down. */
    SDL_Rect dst = {x0 + (cell - img->w) / 2, y0 + (cell - img->h) / 2, img->w, img->h};
    /* Blending lets the checkerboard show through transparent pixels. */
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(img, NULL, sheet, &dst);
    dst.y += cell + kGap / 2;
    if (grey) {
      SDL_SetSurfaceBlendMode(grey, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(grey, NULL, sheet, &dst);
      SDL_FreeSurface(grey);
    }
    SDL_FreeSurface(img);
    if (font) {
      const char *name = strrchr(path, '/');
      name = name ? name + 1 : path;
      SDL_Color ink = {40, 40, 40, 255};
      SDL_Surface *label = TTF_RenderUTF8_Blended(font, name, ink);
      if (label) {
        SDL_Rect at = {x0, y0 + 2 * cell + kGap / 2 + 2, label->w, label->h};
        SDL_BlitSurface(label, NULL, sheet, &at);
        SDL_FreeSurface(label);
      }
    }
  }
  if (IMG_SavePNG(sheet, out) != 0) {
    fprintf(stderr, "save %s: %s\n", out, SDL_GetError());
    return 1;
  }
  printf("wrote %s (%d files, %d failed)\n", out, count, failures);
  SDL_FreeSurface(sheet);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  /* The sheet is written even if some files failed; the exit code still reports them. */
  return failures ? 1 : 0;
}
