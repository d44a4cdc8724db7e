set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(QEL_SANITIZE "Build with AddressSanitizer, UBSan and the library's assertions" OFF)
option(QEL_PRECOMPILE "Precompile the standard and test headers" ON)
option(QEL_FUZZ "Build the engine for the coverage-guided fuzz targets (clang only)" OFF)

# Tables leave out the trailing fields that a row does not need.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Scenarios are balanced on exact figures, so a multiplication and an addition are never fused.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these falsely inside the inlined code of std::basic_string and std::optional.
  add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow -Wno-maybe-uninitialized -Wno-array-bounds)
endif()

if(QEL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# Every library is instrumented for coverage; only the fuzz targets link the fuzzer's own main.
if(QEL_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -O1)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

set(QEL_COMMON_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <span> <string> <string_view>
  <unordered_map> <utility> <vector>)

# Lets the targets of one group share the precompiled headers of the first of them.
function(qel_precompile target group)
  if(NOT QEL_PRECOMPILE)
    return()
  endif()
  get_property(first GLOBAL PROPERTY QEL_PRECOMPILED_${group})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${QEL_COMMON_HEADERS} ${ARGN})
    set_property(GLOBAL PROPERTY QEL_PRECOMPILED_${group} ${target})
  endif()
endfunction()
