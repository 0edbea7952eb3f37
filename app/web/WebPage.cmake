# The web page: index.html, index.js, index.wasm, index.worker.js and index.data (the content
# and the font, preloaded into the page's file system). Built by scripts/web.sh.
file(GLOB _web_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
add_executable(pasito ${_web_srcs})
target_link_libraries(pasito PRIVATE pasito_app_lib)
set_target_properties(pasito PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# The font the desktop finds through fontconfig, found the same way here, at build time.
execute_process(COMMAND fc-match -f "%{file}" "DejaVu Sans" OUTPUT_VARIABLE _font_regular)
execute_process(COMMAND fc-match -f "%{file}" "DejaVu Sans:bold" OUTPUT_VARIABLE _font_bold)
if(NOT EXISTS "${_font_regular}" OR NOT EXISTS "${_font_bold}")
  message(FATAL_ERROR "DejaVu Sans not found (fonts-dejavu-core)")
endif()

set(_shell "${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html")
target_link_options(pasito PRIVATE
  "SHELL:-s USE_PTHREADS=1"
  # The services' worker threads start while the page runs: the pool is made up front.
  "SHELL:-s PTHREAD_POOL_SIZE=8"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s FETCH=1"
  "SHELL:-s ENVIRONMENT=web,worker"
  "SHELL:-s MIN_WEBGL_VERSION=1"
  # SDL's own JavaScript calls library functions that nothing else pulls in (the sound
  # starts on the first key, click or touch: autoResumeAudioContext). Their names start
  # with '$', kept from the build tool and the shell in a response file.
  "@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl-library.rsp"
  # Debian's emscripten has no HTML minifier; the shell is small.
  "SHELL:-s MINIFY_HTML=0"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['UTF8ToString','ccall','cwrap']"
  -lidbfs.js
  --shell-file "${_shell}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${_font_regular}@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${_font_bold}@/fonts/DejaVuSans-Bold.ttf")
# A changed content file or shell packs the page again.
file(GLOB_RECURSE _content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_property(TARGET pasito APPEND PROPERTY LINK_DEPENDS "${_shell}"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/sdl-library.rsp" ${_content})
