# Precompiled headers for the native build: the JSON library and the standard
# headers most files include, GoogleTest too for the test executables. Only
# system headers in angle brackets: the generated header is then the same in
# every clone, and the compilation cache serves it and every file built on it.
# The WebAssembly build compiles without them: emscripten's clang is handed
# the header's absolute path in a form the cache cannot make relative, so its
# cache would miss in every fresh clone.
option(QOR_PRECOMPILED_HEADERS "Precompile the heaviest headers in the native build" ON)
set(QOR_PRECOMPILED_COMMON_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept> <string> <string_view>
  <utility> <vector> <nlohmann/json.hpp>)

function(qor_precompile_headers target)
  if(QOR_PRECOMPILED_HEADERS AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} PRIVATE ${QOR_PRECOMPILED_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
