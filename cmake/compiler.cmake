if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Gearyard needs clang 19 or later, because g++ 12 miscompiles its coroutines without "
                        "a warning. Use ./play, ./check or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor
                    -Wno-range-loop-construct -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -ffp-contract=off -pthread)
add_compile_options(-Wno-deprecated-declarations) # libstdc++ 12 trips it in its own std::stable_sort.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

set(GEARYARD_SANITIZERS "" CACHE STRING "What -fsanitize= takes, or nothing")
if(GEARYARD_SANITIZERS)
    add_compile_options(-fsanitize=${GEARYARD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GEARYARD_SANITIZERS})
endif()

# One precompiled header for every target. It holds library headers only, so it is almost never rebuilt.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
