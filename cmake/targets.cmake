# One folder is one target. Its sources are the files in and below it, except for main.cpp and for
# sub-folders that have a CMakeLists.txt of their own.

include(GNUInstallDirs)

# The build tree is laid out like an installed one, so programs find their resources the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(VELMO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/velmo)

function(velmo_subfolders result)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    set(${result} ${lists} PARENT_SCOPE)
endfunction()

function(velmo_add_subfolders)
    velmo_subfolders(folders)
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(velmo_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    velmo_subfolders(folders)
    foreach(folder IN LISTS folders)
        cmake_path(GET folder FILENAME name)
        list(FILTER sources EXCLUDE REGEX "^${name}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# velmo_library(NAME [MOC] [PUBLIC library...] [PRIVATE library...]) makes the target velmo_NAME.
function(velmo_library name)
    cmake_parse_arguments(arg "MOC" "" "PUBLIC;PRIVATE" ${ARGN})
    velmo_sources(sources)
    add_library(velmo_${name} STATIC ${sources})
    target_include_directories(velmo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velmo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(velmo_${name} PROPERTIES AUTOMOC ${arg_MOC} OPTIMIZE_DEPENDENCIES ON)
    if(arg_MOC)
        # moc fails on <concepts> when no other standard header came before it.
        set_target_properties(velmo_${name} PROPERTIES AUTOMOC_MOC_OPTIONS "--include;utility")
        # CMake 3.25 does not by itself run moc again when a header is added.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/velmo_${name}_autogen/timestamp)
    endif()
endfunction()

# velmo_program(NAME library...) makes an installed program from the folder's main.cpp.
function(velmo_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    target_compile_definitions(${name} PRIVATE VELMO_VERSION="${PROJECT_VERSION}")
    install(TARGETS ${name})
endfunction()

# velmo_test(NAME [WINDOW] [LINKS library...] [RUNS program...]) makes test-NAME.
# With WINDOW, each test gets a virtual display of its own.
function(velmo_test name)
    cmake_parse_arguments(arg "WINDOW" "" "LINKS;RUNS" ${ARGN})
    velmo_sources(sources)
    add_executable(test-${name} ${sources})
    target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test-${name} PRIVATE ${arg_LINKS} GTest::gmock_main)
    if(arg_RUNS)
        add_dependencies(test-${name} ${arg_RUNS})
    endif()
    set(properties LABELS ${name})
    if(arg_WINDOW)
        set_target_properties(test-${name} PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-display)
        list(APPEND properties PROCESSORS 3)
    endif()
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# velmo_benchmark(NAME [LINKS library...] [RUNS program...]) makes bench-NAME, which `./bench NAME` runs.
function(velmo_benchmark name)
    cmake_parse_arguments(arg "" "" "LINKS;RUNS" ${ARGN})
    velmo_sources(sources)
    add_executable(bench-${name} main.cpp ${sources})
    target_include_directories(bench-${name} PRIVATE ${PROJECT_SOURCE_DIR}/benchmarks ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(bench-${name} PRIVATE ${arg_LINKS} fmt::fmt)
    if(arg_RUNS)
        add_dependencies(bench-${name} ${arg_RUNS})
    endif()
endfunction()
