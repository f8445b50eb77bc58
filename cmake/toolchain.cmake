if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-mismatched-tags)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Whatever links the engine is sanitized with it; the packer is not.
add_library(ribbon_sanitizers INTERFACE)
if(RIBBON_SANITIZE)
  target_compile_options(ribbon_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -D_GLIBCXX_ASSERTIONS
    # For true stack traces: every caller keeps its frame, and a cached object doesn't name the checkout that
    # first compiled it.
    -fno-omit-frame-pointer -fno-optimize-sibling-calls -fdebug-compilation-dir=.)
  target_link_options(ribbon_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
