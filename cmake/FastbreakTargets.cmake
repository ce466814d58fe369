# Helpers that keep every module's CMakeLists a few lines long.

function(fb_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    if(FB_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 and 13 at -O3 see overlapping copies inside libstdc++'s own string insert wherever a
    # literal is added to a std::string (GCC bug 105329): a false alarm that moves with inlining.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# Every program: under the sanitizers it keeps the GL driver loaded to the end (see tools/sanitizer).
function(fb_program target)
    fb_warnings(${target})
    if(TARGET fb_keep_gl_driver)
        target_link_libraries(${target} PRIVATE fb_keep_gl_driver)
    endif()
endfunction()

# fb_add_module(NAME DIR <dir> [DEPS ...]): a static library of every .cpp below DIR.
function(fb_add_module name)
    cmake_parse_arguments(M "" "DIR" "DEPS;SYSTEM_INCLUDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${M_DEPS})
        target_include_directories(${name} SYSTEM PUBLIC ${M_SYSTEM_INCLUDES})
        fb_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${M_DEPS})
        target_include_directories(${name} SYSTEM INTERFACE ${M_SYSTEM_INCLUDES})
    endif()
endfunction()

# fb_add_tests(NAME DIR <dir> LIBS ...): one GoogleTest binary of every *_test.cpp below DIR.
function(fb_add_tests name)
    cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${T_LIBS} fb_test_support GTest::gtest_main)
    fb_program(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
