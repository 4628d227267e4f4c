# One small target a module. The libraries that it names are all that it may include.

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(vestry_settings INTERFACE)
target_include_directories(vestry_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(vestry_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor -Werror
  -Wno-missing-field-initializers  # Rules name only the fields that differ from the default.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)  # g++ 12 misreads std::string's operator+.

# vestry_module(name [libraries...]): the sources of this folder as the library vestry_<name>.
function(vestry_module name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(vestry_${name} STATIC ${sources})
  target_link_libraries(vestry_${name} PUBLIC vestry_settings ${ARGN})
endfunction()

# vestry_add_folders(parent): every folder of `parent` that has a CMakeLists.txt.
function(vestry_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# vestry_tests(name [libraries...]): the sources of this folder as the program <name>_tests.
function(vestry_tests name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE vestry_settings GTest::gmock GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name})
endfunction()
