include(GoogleTest)

# Gives a target the include root and the shared precompiled header.
function(gearyard_target_defaults target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Each source goes to the first target that asks for it, so a layer may lie in a folder of a later one.
function(gearyard_sources_under result root)
    list(TRANSFORM ARGN REPLACE "(.+)" "${root}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    get_property(taken GLOBAL PROPERTY GEARYARD_TAKEN_SOURCES)
    list(REMOVE_ITEM sources "" ${taken})
    set_property(GLOBAL APPEND PROPERTY GEARYARD_TAKEN_SOURCES ${sources})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# gearyard_layer(<name> FOLDERS <under src/> [USES <layers>] [WRAPS <libraries>] [TESTS_USE <targets>])
#
# A library of all sources in FOLDERS, and the program test_<name> of all sources in the same folders under
# tests/. It may include the layers that it USES, and what they use; the test `layers` holds it to that.
function(gearyard_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;WRAPS;TESTS_USE")

    gearyard_sources_under(sources ${PROJECT_SOURCE_DIR}/src ${layer_FOLDERS})
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp ${sources})
    gearyard_target_defaults(${name})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_WRAPS})

    set(visible ${layer_FOLDERS})
    foreach(used IN LISTS layer_USES)
        get_target_property(inherited ${used} VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    list(JOIN layer_FOLDERS "|" own)
    list(JOIN visible "|" visible)
    set_property(GLOBAL APPEND_STRING PROPERTY GEARYARD_LAYERS "${own} ${visible}\n")

    gearyard_sources_under(tests ${PROJECT_SOURCE_DIR}/tests ${layer_FOLDERS})
    if(tests)
        gearyard_test_program(test_${name} SOURCES ${tests} USES ${name} ${layer_TESTS_USE})
    endif()
endfunction()

function(gearyard_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" "SOURCES;USES")
    add_executable(${name} ${test_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${test_USES} test_support)
    target_precompile_headers(${name} REUSE_FROM test_support)
    target_compile_options(${name} PRIVATE -O0) # Test bodies run once; optimising them only costs build time.
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
endfunction()

# gearyard_program(<name> FOLDER <relative to the caller> USES <targets>)
function(gearyard_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "FOLDER" "USES")
    gearyard_sources_under(sources ${CMAKE_CURRENT_SOURCE_DIR} ${program_FOLDER})
    add_executable(${name} ${sources})
    gearyard_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${program_USES})
endfunction()
