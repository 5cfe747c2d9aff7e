# What every target that holds our code is built with.
add_library(vorlis_common INTERFACE)
target_include_directories(vorlis_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(vorlis_common INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)
target_link_libraries(vorlis_common INTERFACE fmt::fmt glm::glm)

set(VORLIS_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/ext/quaternion_double.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
add_library(vorlis_precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
target_link_libraries(vorlis_precompiled PRIVATE vorlis_common)
target_precompile_headers(vorlis_precompiled PRIVATE ${VORLIS_PRECOMPILED})

function(vorlis_precompile target)
    target_precompile_headers(${target} REUSE_FROM vorlis_precompiled)
endfunction()

# One folder under src/ as one library.
function(vorlis_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM layer_USES PREPEND vorlis_)
    add_library(vorlis_${name} STATIC ${sources})
    target_link_libraries(vorlis_${name} PUBLIC vorlis_common ${layer_USES})
    vorlis_precompile(vorlis_${name})
endfunction()
