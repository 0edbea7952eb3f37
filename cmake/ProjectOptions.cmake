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
