#include "app/components.h"
#include "engine/engine.h"

int main() {
  engine::Engine engine;
  ribbon::RegisterGameComponents();
}
