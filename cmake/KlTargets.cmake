# Helpers shared by every folder's CMakeLists.txt.

set(KL_WARNINGS -Wall -Wextra)

include("${CMAKE_CURRENT_LIST_DIR}/KlWidgetsRule.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/KlLayersRule.cmake")

# kl_library(<name> [WIDGETS] [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# One static library from the .cpp/.h/.ui files of the calling folder.
# WIDGETS: the library may use Qt Widgets (windows/ folders, the widget
# layers of src/platform); without it the library is a logic library and the
# build refuses Widgets in it (see cmake/KlWidgetsRule.cmake). A library of
# src/ stands on a layer of cmake/KlLayers.txt and uses only lower layers (see
# cmake/KlLayersRule.cmake).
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
  kl_speed_up(${name})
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
  kl_speed_up(${name})
endfunction()

# ---------------------------------------------------------------------------
# Build speed: precompiled headers and unity batches.
# Kept apart from the helpers above: they call kl_speed_up(<target>) and know
# nothing else of it. Both switches only change how the sources are compiled,
# never what is built; turn them off to check that every file still includes
# what it uses (-DKL_PCH=OFF -DKL_UNITY_BUILD=OFF).

option(KL_PCH "Precompile the Qt, standard-library and test-framework headers" ON)
option(KL_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(KL_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")

# The precompiled headers come in three kinds, each compiled once by a host
# target and reused by every target of its kind: logic code sees only QtCore,
# so a logic library cannot use a widget by accident through the PCH.
set(_KL_PCH_LOGIC
    <QString> <QStringList> <QList> <QHash> <QSet> <QMap> <QByteArray>
    <QDate> <QDateTime> <QFile> <QFileInfo> <QDir> <QRegularExpression>
    <QObject> <QCoreApplication> <QtGlobal>
    <algorithm> <cmath> <functional> <map> <memory> <optional> <stdexcept>
    <string> <utility> <vector>)
set(_KL_PCH_WIDGETS ${_KL_PCH_LOGIC}
    <QApplication> <QWidget> <QLineEdit> <QPushButton> <QPainter>)
set(_KL_PCH_TEST ${_KL_PCH_WIDGETS}
    <QTemporaryDir> <gtest/gtest.h>)

# kl_speed_up(<target>)
# Puts <target> in unity batches now and gives it the precompiled headers of
# its kind once every folder has been read (the kind follows from everything
# the target links, which is only known then).
function(kl_speed_up target)
  if(KL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KL_UNITY_BATCH})
  endif()
  if(KL_PCH)
    set_property(GLOBAL APPEND PROPERTY KL_PCH_TARGETS ${target})
  endif()
endfunction()

# Whether <target> links <lib>: directly, or through the public links of the
# project's own targets.
function(_kl_links target lib out)
  get_target_property(_queue ${target} LINK_LIBRARIES)
  set(_seen "")
  set(${out} FALSE PARENT_SCOPE)
  while(_queue)
    list(POP_FRONT _queue _t)
    if(_t STREQUAL lib)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_imported ${_t} IMPORTED)
    if(NOT _imported)
      get_target_property(_next ${_t} INTERFACE_LINK_LIBRARIES)
      if(_next)
        list(APPEND _queue ${_next})
      endif()
    endif()
  endwhile()
endfunction()

function(_kl_pch_host kind)
  set(_host kl_pch_${kind})
  if(TARGET ${_host})
    return()
  endif()
  set(_empty "${PROJECT_BINARY_DIR}/kl_pch_empty.cpp")
  if(NOT EXISTS "${_empty}")
    file(WRITE "${_empty}" "")
  endif()
  add_library(${_host} OBJECT "${_empty}")
  set_target_properties(${_host} PROPERTIES AUTOMOC OFF)
  # Same flags as the targets that reuse it, or the compiler ignores the PCH.
  target_compile_options(${_host} PRIVATE ${KL_WARNINGS})
  string(TOUPPER ${kind} _KIND)
  if(kind STREQUAL "logic")
    target_link_libraries(${_host} PRIVATE Qt6::Core)
  elseif(kind STREQUAL "widgets")
    target_link_libraries(${_host} PRIVATE Qt6::Widgets)
  else()
    target_link_libraries(${_host} PRIVATE Qt6::Widgets GTest::gtest)
  endif()
  target_precompile_headers(${_host} PRIVATE ${_KL_PCH_${_KIND}})
endfunction()

function(_kl_apply_pch)
  get_property(_targets GLOBAL PROPERTY KL_PCH_TARGETS)
  get_property(_logic GLOBAL PROPERTY KL_LOGIC_LIBRARIES)
  foreach(_t IN LISTS _targets)
    _kl_links(${_t} GTest::gtest _test)
    _kl_links(${_t} Qt6::Widgets _widgets)
    if(_t IN_LIST _logic)
      # Whatever it links, a logic library gets no widget declarations.
      set(_kind logic)
    elseif(_test)
      set(_kind test)
    elseif(_widgets)
      set(_kind widgets)
    else()
      set(_kind logic)
    endif()
    _kl_pch_host(${_kind})
    target_precompile_headers(${_t} REUSE_FROM kl_pch_${_kind})
  endforeach()
endfunction()
cmake_language(DEFER CALL _kl_apply_pch)
