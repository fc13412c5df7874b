# A compilation cache for the native and the WebAssembly build when ccache is
# installed; without it both build the same, uncached. The cache is ccache's
# own folder in the user's cache folder (~/.cache/ccache), capped at 5 GB and
# shared by every clone on the machine: paths below the clone are hashed
# relative to it and the build folder's own path is left out, so a fresh clone
# reuses what the last one compiled. Precompiled headers are cached as well
# (their creation too, so the files built on them hit again); the inode cache
# keeps the hash of each large header file, which is otherwise read anew for
# every file that includes it.
option(QOR_COMPILER_CACHE "Compile through ccache when it is installed" ON)
find_program(QOR_CCACHE ccache)
if(QOR_COMPILER_CACHE AND QOR_CCACHE)
  set(QOR_CCACHE_LAUNCHER "${CMAKE_COMMAND}" -E env
    "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
    CCACHE_NOHASHDIR=true
    CCACHE_INODECACHE=true
    CCACHE_MAXSIZE=5G
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    "${QOR_CCACHE}")
  set(CMAKE_C_COMPILER_LAUNCHER ${QOR_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QOR_CCACHE_LAUNCHER})
endif()
