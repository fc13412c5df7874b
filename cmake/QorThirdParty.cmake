# Third-party code from Debian's packages, usable in both the native and the
# WebAssembly build.

if(EMSCRIPTEN)
  # Without an exception flag an exception thrown in WebAssembly is never caught. WebAssembly's own exception
  # handling runs in node 20, chromium and WebKitGTK 4.1 and halves the engine's time against JavaScript-based
  # handling ("-fexceptions"), which every call that may throw pays for.
  set(QOR_WASM_EXCEPTIONS "-fwasm-exceptions" CACHE STRING "How WebAssembly code throws and catches")
  add_compile_options(${QOR_WASM_EXCEPTIONS})
  add_link_options(${QOR_WASM_EXCEPTIONS})
endif()

# nlohmann/json: find_package fails under the emscripten toolchain, so the
# headers are copied into the build tree and included from there.
set(QOR_THIRD_PARTY_INCLUDE "${CMAKE_BINARY_DIR}/third_party/include")
if(NOT EXISTS "${QOR_THIRD_PARTY_INCLUDE}/nlohmann/json.hpp")
  file(COPY /usr/include/nlohmann DESTINATION "${QOR_THIRD_PARTY_INCLUDE}")
endif()
add_library(qor_nlohmann_json INTERFACE)
target_include_directories(qor_nlohmann_json SYSTEM INTERFACE "${QOR_THIRD_PARTY_INCLUDE}")

# GoogleTest is built from Debian's sources so the same suite runs natively
# and under node.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

# Test executables under node: one self-contained file, growing memory.
function(qor_add_test_executable target)
  add_executable(${target} ${ARGN})
  qor_set_warnings(${target})
  qor_precompile_headers(${target} <gtest/gtest.h>)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 120)
endfunction()
