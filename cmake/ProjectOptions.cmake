# Shared compile settings for every Pasito target.
add_library(pasito_options INTERFACE)
target_compile_options(pasito_options INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(pasito_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(pasito_options INTERFACE
  PASITO_VERSION="${PROJECT_VERSION}")

if(PASITO_SANITIZE)
  target_compile_options(pasito_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pasito_options INTERFACE -fsanitize=address,undefined)
endif()

# pasito_platform_sources(LIST): a file `name_web.cpp` stands in for `name.cpp` in the web
# build and is left out of every other build, so a platform difference is one file, never an
# #ifdef in shared code.
function(pasito_platform_sources list_var)
  set(_srcs ${${list_var}})
  set(_web ${_srcs})
  list(FILTER _web INCLUDE REGEX "_web\\.cpp$")
  list(FILTER _srcs EXCLUDE REGEX "_web\\.cpp$")
  if(EMSCRIPTEN)
    foreach(_file IN LISTS _web)
      string(REGEX REPLACE "_web\\.cpp$" ".cpp" _replaced "${_file}")
      list(REMOVE_ITEM _srcs "${_replaced}")
    endforeach()
    list(APPEND _srcs ${_web})
  endif()
  set(${list_var} ${_srcs} PARENT_SCOPE)
endfunction()

# Coverage hooks for libFuzzer in every library a fuzz target links; the targets add the
# fuzzer's own main (fuzz/CMakeLists.txt).
# clang 14's -fsanitize=function (part of UBSan there) cannot assemble the coroutine frames of
# the engine's routines together with the coverage hooks ("Cannot represent a difference
# across sections"), so that one check is left out of the fuzz build.
if(PASITO_FUZZ)
  target_compile_options(pasito_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# pasito_layer(NAME DIR [DEPS ...]): one static library from every .cpp below DIR.
# Globbing keeps the list in one place while files are added often.
function(pasito_layer name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  pasito_platform_sources(_srcs)
  add_library(${name} STATIC ${_srcs})
  target_link_libraries(${name} PUBLIC pasito_options ${ARGN})
endfunction()

# pasito_test(NAME DIR [DEPS ...]): one GoogleTest executable from every .cpp below DIR,
# registered test by test so `ctest -N` lists each behaviour.
function(pasito_test name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(${name} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/support/test_environment.cpp)
  target_link_libraries(${name} PRIVATE pasito_options GTest::gtest GTest::gtest_main ${ARGN})
  target_compile_definitions(${name} PRIVATE
    PASITO_TEST_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
