# Every .cpp in the current folder and below it, except a program's main.cpp and what lies in modules/, which
# are libraries of their own.
function(_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "/modules/")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vuze_library(name [PUBLIC libraries...] [PRIVATE libraries...]): the current folder as one library,
# whose headers are included as "folder/header.hpp".
function(vuze_library name)
    _folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} ${ARGN})
endfunction()

# vuze_tests(name libraries...): the current folder as one GoogleTest program, name_tests.
function(vuze_tests name)
    _folder_sources(sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
