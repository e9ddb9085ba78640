# The web build's toolchain: Debian's Emscripten, with the static libraries that
# scripts/build-web-deps made (their folder in STACKORA_WEB_DEPS, a cache entry or the
# environment). `make web` passes both.

if(NOT STACKORA_WEB_DEPS)
  set(STACKORA_WEB_DEPS "$ENV{STACKORA_WEB_DEPS}")
endif()
if(NOT STACKORA_WEB_DEPS)
  message(FATAL_ERROR "web build: set STACKORA_WEB_DEPS to the folder scripts/build-web-deps prints")
endif()
# Checks of the compiler run in scratch projects, which see only these variables.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STACKORA_WEB_DEPS)

execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
if(NOT EMSCRIPTEN_ROOT)
  set(EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()
# Plain node runs the checks that run a program; emcmake would add a flag node 20 refuses.
set(CMAKE_CROSSCOMPILING_EMULATOR node CACHE FILEPATH "Runs web programs here")
include(${EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# The code reports failures by exceptions in places; the web needs them switched on.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Keeping every object of a library (components register from static initialisers).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The libraries are found in their folder only, and linked with what they need in turn.
list(APPEND CMAKE_FIND_ROOT_PATH "${STACKORA_WEB_DEPS}")
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES "${STACKORA_WEB_DEPS}/include")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${STACKORA_WEB_DEPS}/include")
set(ENV{PKG_CONFIG_LIBDIR} "${STACKORA_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(PKG_CONFIG_ARGN --static)
