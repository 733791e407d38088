set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside its own std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS QT_NO_KEYWORDS)

set(VELMO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(VELMO_SANITIZERS)
    add_compile_options(-fsanitize=${VELMO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMO_SANITIZERS})
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
    link_libraries(keep_libraries_loaded)
endif()
if(VELMO_SANITIZERS MATCHES "thread")
    # The race detector cannot see a lone fence, and g++ refuses one. Asio's fences only add to the ordering that
    # its locks already give, so leaving them out hides no race from it.
    add_compile_definitions(ASIO_DISABLE_FENCED_BLOCK)
    add_library(race_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/race_suppressions.cpp)
    target_compile_definitions(race_suppressions
        PRIVATE VELMO_RACE_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/library_races.txt")
    add_library(shared_memory_clone OBJECT ${CMAKE_CURRENT_LIST_DIR}/shared_memory_clone.cpp)
    link_libraries(race_suppressions shared_memory_clone)
endif()
