# Helpers shared by every folder's CMakeLists.txt.

set(KL_WARNINGS -Wall -Wextra)

include("${CMAKE_CURRENT_LIST_DIR}/KlWidgetsRule.cmake")

# kl_library(<name> [WIDGETS] [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# One static library from the .cpp/.h/.ui files of the calling folder.
# WIDGETS: the library may use Qt Widgets (windows/ folders, the widget
# layers of src/platform); without it the library is a logic library and the
# build refuses Widgets in it (see cmake/KlWidgetsRule.cmake).
function(kl_library name)
  cmake_parse_arguments(A "WIDGETS" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  target_link_libraries(${name} PRIVATE ${A_PRIVATE_DEPS})
  kl_widgets_rule(${name} "${A_WIDGETS}" "${_src}")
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
