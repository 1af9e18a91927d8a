# How everything is compiled, and the helpers that the folders' build files share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(SHOGI_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined or thread")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
if(SHOGI_SANITIZE)
  add_compile_options(-fsanitize=${SHOGI_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(SHOGI_SANITIZED)
  add_link_options(-fsanitize=${SHOGI_SANITIZE})
else()
  # Screens spend their time inside Qt; more optimisation would only slow the build.
  add_compile_options(-O1)
endif()

# For code whose speed the player feels: the rules and the searches.
set(SHOGI_HOT_OPTIONS -O2 -U_GLIBCXX_ASSERTIONS)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let several checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sets `variable` to the C++ files below the current folder, so that adding a file needs no edit here.
function(shogi_sources variable)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(shogi_precompile_qt target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <coroutine> <functional> <map> <memory>
    <optional> <ranges> <string> <vector> <QColor> <QHash> <QPointer> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QUrl> ${ARGN})
endfunction()
