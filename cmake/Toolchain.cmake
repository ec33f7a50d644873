# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)

add_compile_options(
    -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Woverloaded-virtual
    -ffp-contract=off # arena replays depend on the arithmetic
    -funsigned-char   # as on the phones
    -fno-semantic-interposition -fvisibility-inlines-hidden
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own strings and vectors.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(VORNHALE_FUZZ)
    # Every floor is instrumented for coverage; only the fuzz targets link libFuzzer's own main. Warnings are the
    # ordinary build's business.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

if(VORNHALE_SANITIZE)
    add_compile_options(-O1 -fsanitize=${VORNHALE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VORNHALE_SANITIZE})
    add_library(leak-suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
    link_libraries(leak-suppressions)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every clone of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
