# cmake -DLIBRARY=<name> -DSOURCES=<list file> -DFORBIDDEN=<list file>
#       [-DSTAMP=<file>] -P CheckNoWidgets.cmake
# Fails when a source of a logic library includes a Qt Widgets header (the
# rule of KlWidgetsRule.cmake); touches STAMP when none does.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${FORBIDDEN}" _forbidden)
file(STRINGS "${SOURCES}" _sources)
set(_faults)
foreach(_f IN LISTS _sources)
  if(NOT _f OR NOT EXISTS "${_f}")
    continue()
  endif()
  file(STRINGS "${_f}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(_i IN LISTS _includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" _h "${_i}")
    string(REGEX REPLACE "^(QtWidgets|QtPrintSupport)/" "" _base "${_h}")
    if(_h MATCHES "^QtWidgets(/|$)" OR _base IN_LIST _forbidden)
      list(APPEND _faults "${_f}: includes <${_h}>")
    endif()
  endforeach()
endforeach()
if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "${LIBRARY} is a logic library (kl_library without WIDGETS) and may not "
                      "include Qt Widgets; move this code to a WIDGETS library (a windows/ "
                      "folder):\n  ${_text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
