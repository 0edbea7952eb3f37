# The web build's dependencies. The C libraries are built for WebAssembly from Debian's source
# packages by scripts/web/build-libs.sh into PASITO_WEB_PREFIX, fmt and spdlog too (compiled
# once, as on the desktop); the header-only ones (nlohmann-json, CLI11) are Debian's own
# headers, copied next to the build so no other host header is on the include path. Each gets the imported target name the desktop
# build uses, so the layers' CMake files are the same for both builds.
set(PASITO_WEB_PREFIX "" CACHE PATH "Libraries built for the web page (scripts/web/build-libs.sh)")
if(NOT EXISTS "${PASITO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "PASITO_WEB_PREFIX (${PASITO_WEB_PREFIX}) holds no web libraries: "
                      "build the page with ./scripts/web.sh")
endif()

set(_web_headers "${CMAKE_BINARY_DIR}/web-include")
foreach(_dir nlohmann CLI)
  if(NOT EXISTS "${_web_headers}/${_dir}")
    file(COPY "/usr/include/${_dir}" DESTINATION "${_web_headers}")
  endif()
endforeach()

# Every object of the page shares memory with its worker threads and may throw.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
# Emscripten's libc++ keeps coroutines under std::experimental: cmake/web/include maps them.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web/include")

function(pasito_web_library name)  # pasito_web_library(TARGET [LIBRARY FILES...])
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(_libs)
  foreach(_lib IN LISTS ARGN)
    list(APPEND _libs "${PASITO_WEB_PREFIX}/lib/${_lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${PASITO_WEB_PREFIX}/include;${PASITO_WEB_PREFIX}/include/SDL2;${_web_headers}"
    INTERFACE_LINK_LIBRARIES "${_libs}")
endfunction()

pasito_web_library(SDL2::SDL2 libSDL2.a)
pasito_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
pasito_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a)
pasito_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
pasito_web_library(box2d::box2d libbox2d.a)
pasito_web_library(SQLite::SQLite3 libsqlite3.a)
pasito_web_library(nlohmann_json::nlohmann_json)
pasito_web_library(CLI11::CLI11)
pasito_web_library(fmt::fmt libfmt.a)
pasito_web_library(spdlog::spdlog libspdlog.a libfmt.a)
set_property(TARGET spdlog::spdlog PROPERTY INTERFACE_COMPILE_DEFINITIONS
  SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
# The page has no fontconfig (font_match_web.cpp) and no curl (http_client_web.cpp).
pasito_web_library(PkgConfig::FONTCONFIG)
pasito_web_library(CURL::libcurl)
pasito_web_library(Threads::Threads)
