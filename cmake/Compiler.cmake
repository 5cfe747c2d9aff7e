set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Every program sits beside the resources folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Contraction stays off so that the same input gives the same flight on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -ffp-contract=off)
if(VORLIS_WERROR)
    add_compile_options(-Werror)
endif()

if(VORLIS_SANITIZE)
    # Clang 14 cannot compile an inline coroutine with the check of function types.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=function -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    # The fuzzers steer by branch counters, which cost the tests next to nothing; tracing comparisons would not.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,indirect-calls,stack-depth)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(VORLIS_CCACHE ccache)
if(VORLIS_CCACHE)
    # These settings let ccache work with precompiled headers, and spare it a preprocessor run on a miss.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VORLIS_CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    else()
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(VORLIS_MOLD mold)
if(VORLIS_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
