# Helpers shared by every folder's CMakeLists.txt.

set(KL_WARNINGS -Wall -Wextra)
# The test command builds with it, so a new warning fails the build there;
# the run command leaves it off, so a newer compiler's new warnings do not
# keep a user from starting the program.
option(KL_WERROR "Fail the build on a warning in the project's own code" OFF)
if(KL_WERROR)
  list(APPEND KL_WARNINGS -Werror)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/KlWidgetsRule.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/KlLayersRule.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/KlQpdfRule.cmake")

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
  kl_layers_rule(${name} "${_src}")
  kl_speed_up(${name})
endfunction()

# Where the first step of a test run writes the template databases that the
# test programs copy (tests/support/templates).
set(KL_FIXTURE_DATABASES "${PROJECT_BINARY_DIR}/fixture-databases")

# The tests' temporary folders (program folders, databases): in memory where
# the machine has a memory file system. The database layer syncs every
# commit to disk, as it must for the users' data; on a disk that is most of a
# test program's time, and a test's files need not outlive it.
set(_kl_test_tmp "")
if(IS_DIRECTORY /dev/shm)
  set(_kl_test_tmp /dev/shm)
endif()
set(KL_TEST_TMPDIR "${_kl_test_tmp}" CACHE PATH
    "Temporary folder of the tests (empty: the system's); a memory file system saves the disk syncs")
set(KL_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC")
if(KL_TEST_TMPDIR)
  list(APPEND KL_TEST_ENVIRONMENT "TMPDIR=${KL_TEST_TMPDIR}")
endif()

# The environment and fixtures of a test that runs <target>: Qt's offscreen
# platform and the tests' temporary folder (KL_TEST_ENVIRONMENT); a program
# that links the test fixtures also waits for the template databases and
# copies them.
function(_kl_test_setup target env_out fixtures_out)
  set(_env ${KL_TEST_ENVIRONMENT})
  set(_fixtures "")
  get_target_property(_links ${target} LINK_LIBRARIES)
  if(program_fixtures IN_LIST _links)
    list(APPEND _env "KL_FIXTURE_DATABASES=${KL_FIXTURE_DATABASES}")
    set(_fixtures fixture_databases)
  endif()
  set(${env_out} "${_env}" PARENT_SCOPE)
  set(${fixtures_out} "${_fixtures}" PARENT_SCOPE)
endfunction()

# kl_test_command(<name> <target> [<argument>...])
# A test that runs the program <target> (a bench's short run, say) with the
# arguments, in the tests' environment.
function(kl_test_command name target)
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  _kl_test_setup(${target} _env _fixtures)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" FIXTURES_REQUIRED "${_fixtures}" TIMEOUT 900)
endfunction()

# kl_test(<name> [SHARDS <n>] [DEPS <targets>...])
# One GoogleTest executable from the .cpp files of the calling folder, run by
# CTest on Qt's offscreen platform. SHARDS: CTest runs it as <n> tests
# (<name>_1of<n>...), each with a share of its cases, so that a long program
# is spread over the cores. A program that links the test fixtures waits for
# the template databases and copies them.
function(kl_test name)
  cmake_parse_arguments(A "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${KL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_main)
  _kl_test_setup(${name} _env _fixtures)
  if(NOT A_SHARDS)
    set(A_SHARDS 1)
  endif()
  foreach(_i RANGE 1 ${A_SHARDS})
    set(_test ${name})
    set(_test_env ${_env})
    if(A_SHARDS GREATER 1)
      set(_test ${name}_${_i}of${A_SHARDS})
      math(EXPR _index "${_i} - 1")
      list(APPEND _test_env "GTEST_TOTAL_SHARDS=${A_SHARDS}" "GTEST_SHARD_INDEX=${_index}")
    endif()
    add_test(NAME ${_test} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${_test} PROPERTIES
        ENVIRONMENT "${_test_env}"
        FIXTURES_REQUIRED "${_fixtures}"
        TIMEOUT 900)
  endforeach()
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
# Most of a batch's time goes to the headers it parses and to the inline
# code of Qt and the test framework that it compiles again: the fewer the
# batches, the less of it. 32 holds most targets whole and still splits the
# largest libraries over two cores.
set(KL_UNITY_BATCH 32 CACHE STRING "Source files per unity batch")
# In a unity batch every source is an included file, and GCC then warns of
# each class built on a type of the file's anonymous namespace (a test
# fixture and its TEST_F cases): code that draws no warning compiled alone.
# Clang has no such warning.
if(KL_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KL_WARNINGS -Wno-subobject-linkage)
endif()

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

# Test code (the test programs and their shared fixtures: whatever links
# GoogleTest) is compiled without optimisation: it is not shipped, and the
# optimiser is most of a test program's compile time. The libraries under
# test keep the build type's flags.
set(KL_TEST_COMPILE_OPTIONS "-O0" CACHE STRING "Compile options added to test code")

# kl_speed_up(<target> [NO_UNITY])
# Puts <target> in unity batches now, runs the meta-object compiler only where
# a source declares a Qt meta-object, and gives the target the precompiled
# headers and options of its kind once every folder has been read (the kind
# follows from everything the target links, which is only known then).
# NO_UNITY: the precompiled headers alone, for a target whose sources were
# written to be compiled each on its own (the benches' helpers share names).
function(kl_speed_up target)
  cmake_parse_arguments(A "NO_UNITY" "" "" ${ARGN})
  if(KL_UNITY_BUILD AND NOT A_NO_UNITY)
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KL_UNITY_BATCH})
  endif()
  set_property(GLOBAL APPEND PROPERTY KL_SPEED_TARGETS ${target})
endfunction()

# kl_unity_apart(<target> <source>...)
# The sources named (of the calling folder) make a unity batch of their own,
# apart from the target's other sources: each defines, in its anonymous
# namespace or through a using-directive, a name that one of the others also
# defines, which a shared batch would see twice. Call it after the target is
# made.
function(kl_unity_apart target)
  set_property(TARGET ${target} APPEND PROPERTY KL_UNITY_APART ${ARGN})
endfunction()

# _kl_file_has(<path> <regex> <out>): whether the file exists and has a line
# matching <regex>.
function(_kl_file_has path regex out)
  set(_hit "")
  if(EXISTS "${path}")
    file(STRINGS "${path}" _hit REGEX "${regex}" LIMIT_COUNT 1)
  endif()
  if(_hit)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# _kl_sources_of(<target> <regex> <out>): the target's sources whose names
# match <regex>, as absolute paths.
function(_kl_sources_of target regex out)
  get_target_property(_src ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_found "")
  foreach(_f IN LISTS _src)
    if(NOT _f MATCHES "${regex}")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${_f}")
      set(_f "${_dir}/${_f}")
    endif()
    list(APPEND _found "${_f}")
  endforeach()
  set(${out} "${_found}" PARENT_SCOPE)
endfunction()

# A target with sources kept apart is batched by groups: its other sources
# in batches of KL_UNITY_BATCH, the apart ones in one batch.
function(_kl_unity_groups target)
  get_target_property(_apart ${target} KL_UNITY_APART)
  if(NOT _apart OR NOT KL_UNITY_BUILD)
    return()
  endif()
  get_target_property(_dir ${target} SOURCE_DIR)
  list(TRANSFORM _apart PREPEND "${_dir}/")
  _kl_sources_of(${target} "\\.cpp$" _src)
  set(_count 0)
  foreach(_f IN LISTS _src)
    if(_f IN_LIST _apart)
      set(_group apart)
    else()
      set(_group 0)
      if(KL_UNITY_BATCH GREATER 0)
        math(EXPR _group "${_count} / ${KL_UNITY_BATCH}")
      endif()
      math(EXPR _count "${_count} + 1")
    endif()
    set_source_files_properties("${_f}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${_group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# A target none of whose sources declares a Qt meta-object gets no moc pass:
# its moc batch would be an empty file, still compiled with the precompiled
# headers (seconds per target). The sources are read when CMake configures:
# a file that gains Q_OBJECT in such a target needs CMake run again (an
# "undefined reference to vtable" at the link says so).
# A header's meta-object code is compiled at the end of its source, which
# includes it (#include "moc_<name>.cpp"): it then shares the headers that
# the source's unity batch has parsed already, instead of each target's moc
# batch parsing them again. Where every source does so, the moc batch is
# left empty and is compiled without the precompiled headers, whose loading
# alone would be most of its time.
function(_kl_moc_where_needed target)
  _kl_sources_of(${target} "\\.(h|cpp)$" _src)
  set(_needed FALSE)
  set(_all_included TRUE)
  foreach(_f IN LISTS _src)
    # A source taken from another folder brings its header, which the folder's
    # glob did not list.
    string(REGEX REPLACE "\\.(cpp|h)$" "" _base "${_f}")
    if(NOT _f MATCHES "\\.cpp$" AND "${_base}.cpp" IN_LIST _src)
      continue()  # seen with its source
    endif()
    get_filename_component(_name "${_base}" NAME)
    _kl_file_has("${_base}.h" "Q_(OBJECT|GADGET|NAMESPACE)" _in_header)
    _kl_file_has("${_base}.cpp" "Q_(OBJECT|GADGET|NAMESPACE)" _in_source)
    _kl_file_has("${_base}.cpp" "^#include \"moc_${_name}\\.cpp\"" _included)
    if(_in_header OR _in_source)
      set(_needed TRUE)
    endif()
    if(_in_header AND NOT _included)
      set(_all_included FALSE)
    endif()
  endforeach()
  if(NOT _needed)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  elseif(_all_included)
    get_target_property(_bin ${target} BINARY_DIR)
    set_source_files_properties("${_bin}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
  if(kind STREQUAL "test")
    target_compile_options(${_host} PRIVATE ${KL_TEST_COMPILE_OPTIONS})
  endif()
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

function(_kl_apply_kinds)
  get_property(_targets GLOBAL PROPERTY KL_SPEED_TARGETS)
  get_property(_logic GLOBAL PROPERTY KL_LOGIC_LIBRARIES)
  foreach(_t IN LISTS _targets)
    # Sources are read once every folder has added its own (a test takes
    # fixtures from other folders after it is made).
    _kl_moc_where_needed(${_t})
    _kl_unity_groups(${_t})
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
    if(_kind STREQUAL "test")
      target_compile_options(${_t} PRIVATE ${KL_TEST_COMPILE_OPTIONS})
    endif()
    # A target compiled with other Qt definitions could not use the shared
    # headers: the compiler would skip them, with a warning.
    get_target_property(_defs ${_t} COMPILE_DEFINITIONS)
    if(KL_PCH AND NOT "QT_USE_QSTRINGBUILDER" IN_LIST _defs)
      _kl_pch_host(${_kind})
      target_precompile_headers(${_t} REUSE_FROM kl_pch_${_kind})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL _kl_apply_kinds)
