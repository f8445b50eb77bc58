/*
 * Sets glibc's malloc to keep freed blocks up to fixed limits; elsewhere both calls do nothing.
 */
#include "engine/base/heap.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
