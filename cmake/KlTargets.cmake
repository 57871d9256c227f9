# Helpers shared by every folder's CMakeLists.txt.

set(KL_WARNINGS -Wall -Wextra)

# kl_library(<name> [DEPS <targets>...])
# One static library from the .cpp/.h files of the calling folder.
function(kl_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# kl_test(<name> [DEPS <targets>...])
# One GoogleTest executable from the .cpp files of the calling folder, run by
# CTest on Qt's offscreen platform.
function(kl_test name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC"
      TIMEOUT 900)
endfunction()
