# Helpers that turn folders into targets, so that adding a file edits no list.

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h> <glm/vec2.hpp>)

# folder_sources(VARIABLE FOLDER...): every source file below the folders.
function(folder_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(NAME FOLDER USES library... [EXCEPT FOLDER]): one floor of the game as a static library.
function(add_floor name folder)
    cmake_parse_arguments(floor "" "EXCEPT" "USES" ${ARGN})
    folder_sources(sources ${folder})
    if(floor_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${floor_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${floor_USES})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    set_property(GLOBAL APPEND PROPERTY FLOORS ${name})
endfunction()
