// The yardstick: one full-screen picture and 40 turned sprites, each 26% of the width, in plain SDL. It is a
// program of its own so that it starts without any of the game's libraries.
//
// Usage: ribbonroom-bare-loop WIDTH HEIGHT FRAMES. Prints when the first frame was finished, and then the
// length of each further one; all in milliseconds of the steady clock.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/stopwatch.h"

namespace {

constexpr int kSprites = 40;
constexpr float kSpriteShare = 0.26f;

[[noreturn]] void Fail() {
  std::fprintf(stderr, "ribbonroom-bare-loop: %s\n", SDL_GetError());
  std::exit(1);
}

// A colour wash: opaque, or a disc with a soft edge.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height, bool isDisc) {
  std::vector<SDL_Color> pixels(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float alpha = isDisc ? width / 2.f - std::hypot(x - width / 2.f, y - height / 2.f) : 1;
      pixels[y * width + x] = {static_cast<Uint8>(x), static_cast<Uint8>(y), 200,
                               static_cast<Uint8>(std::clamp(alpha, 0.f, 1.f) * 255)};
    }
  }
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!picture) Fail();
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * sizeof(SDL_Color));
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(picture, isDisc ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return picture;
}

// Reading a pixel back waits for the drawing.
void FinishFrame(SDL_Renderer* renderer) {
  SDL_RenderPresent(renderer);
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_Color pixel;
  if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) != 0) Fail();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]), frames = std::atoi(argv[3]);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) Fail();
  const int side = static_cast<int>(width * kSpriteShare);
  SDL_Texture* background = MakePicture(renderer, width, height, false);
  SDL_Texture* sprite = MakePicture(renderer, side, side, true);

  for (int frame = 0; frame <= frames; ++frame) {
    const bench::Stopwatch watch;
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect place{(width - side) * (i % 5) / 4, (height - side) * (i / 5) / 7, side, side};
      SDL_RenderCopyEx(renderer, sprite, nullptr, &place, frame + i * 9, nullptr, SDL_FLIP_NONE);
    }
    FinishFrame(renderer);
    std::printf("%f\n", frame == 0 ? bench::NowMillis() : watch.Millis());
  }
  SDL_DestroyRenderer(renderer);
  SDL_Quit();
}
