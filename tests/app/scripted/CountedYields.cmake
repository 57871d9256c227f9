# Refuses a yield to the message loop that the program would not count: every
# one goes through kl::yieldToMessageLoop (src/platform/base/DoEvents), which
# the walks' rest check reads (Rest.h); and a modal window's loop that the
# program would not know of: every one goes through kl::execModal
# (src/platform/ui/widgets/ModalExec), so that a loop whose window has closed
# is not taken for one waiting for the user. Run with -DROOT=<source folder>.
file(GLOB_RECURSE _sources "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/app/*.cpp" "${ROOT}/app/*.h")
set(_found "")
foreach(_file IN LISTS _sources)
  set(_rule "")
  if(NOT _file STREQUAL "${ROOT}/src/platform/base/DoEvents.cpp")
    list(APPEND _rule "processEvents[ \t]*\\(|QEventLoop[ \t]+[A-Za-z_]")
  endif()
  if(NOT _file STREQUAL "${ROOT}/src/platform/ui/widgets/ModalExec.cpp")
    list(APPEND _rule "[.>][ \t]*exec[ \t]*\\(")
  endif()
  list(JOIN _rule "|" _rule)
  file(STRINGS "${_file}" _lines REGEX "${_rule}")
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    if(NOT _line MATCHES "^//")
      file(RELATIVE_PATH _name "${ROOT}" "${_file}")
      string(APPEND _found "\n  ${_name}: ${_line}")
    endif()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "event loops outside kl::yieldToMessageLoop and kl::execModal:${_found}")
endif()
