# Widgets only where windows are.
#
# The rule: a library made by kl_library() is a LOGIC library unless it is
# declared with the WIDGETS keyword. WIDGETS libraries are the windows/
# folder of a subsystem (src/<subsystem>/windows, library <subsystem>_windows)
# and the widget layers of the platform (src/platform/<layer>/widgets); only
# they, app/ and the tests may use Qt Widgets. A LOGIC library:
#   - includes no Qt Widgets header: no <QtWidgets/...>, no header that Qt
#     Widgets installs (<QWidget>, <QDialog>, <QLineEdit>, <QApplication>,
#     <qwidget.h>...), no print dialog of Qt PrintSupport (<QPrintDialog>,
#     <QPrintPreviewDialog>...). Checked before the library compiles, on
#     every build where one of its files changed (CheckNoWidgets.cmake).
#   - has no .ui file.
#   - has Qt6::Widgets, Qt6::PrintSupport (whose interface brings Widgets)
#     and WIDGETS libraries only as PRIVATE_DEPS, never on its public link
#     interface, so that no Widgets include path reaches its users. Checked
#     when CMake configures.
# WIDGETS libraries get AUTOUIC: a window's Name.ui beside Name.cpp gives
# "ui_Name.h".

set(KL_WIDGETS_CHECK_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CheckNoWidgets.cmake")
set(KL_WIDGETS_HEADERS_FILE "${CMAKE_BINARY_DIR}/kl_widgets_headers.txt")

# The header names that belong to Qt Widgets, from the installed Qt.
function(_kl_write_widgets_headers)
  get_target_property(_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  set(_names QAbstractPrintDialog QPageSetupDialog QPrintDialog QPrintPreviewDialog
      QPrintPreviewWidget qabstractprintdialog.h qpagesetupdialog.h qprintdialog.h
      qprintpreviewdialog.h qprintpreviewwidget.h)
  foreach(_d IN LISTS _dirs)
    if(_d MATCHES "/QtWidgets$" AND IS_DIRECTORY "${_d}")
      file(GLOB _files RELATIVE "${_d}" "${_d}/Q*" "${_d}/q*.h")
      foreach(_f IN LISTS _files)
        # Qt Widgets still ships forwarders for classes now in Qt Gui
        # (qaction.h): those are not widgets.
        if(NOT EXISTS "${_d}/../QtGui/${_f}" AND NOT EXISTS "${_d}/../QtCore/${_f}")
          list(APPEND _names ${_f})
        endif()
      endforeach()
    endif()
  endforeach()
  list(LENGTH _names _n)
  if(_n LESS 50)
    message(FATAL_ERROR "Cannot find the headers of Qt Widgets for the widgets rule")
  endif()
  list(REMOVE_DUPLICATES _names)
  list(JOIN _names "\n" _text)
  file(WRITE "${KL_WIDGETS_HEADERS_FILE}.new" "${_text}\n")
  file(COPY_FILE "${KL_WIDGETS_HEADERS_FILE}.new" "${KL_WIDGETS_HEADERS_FILE}" ONLY_IF_DIFFERENT)
endfunction()
_kl_write_widgets_headers()

# Called by kl_library for every library it makes.
function(kl_widgets_rule name widgets sources)
  if(widgets)
    set_target_properties(${name} PROPERTIES AUTOUIC ON)
    set_property(GLOBAL APPEND PROPERTY KL_WIDGETS_LIBRARIES ${name})
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY KL_LOGIC_LIBRARIES ${name})
  foreach(_f IN LISTS sources)
    if(_f MATCHES "\\.ui$")
      message(FATAL_ERROR "${_f}: a window's form belongs in a WIDGETS library "
                          "(${name} is a logic library)")
    endif()
  endforeach()
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
  list(JOIN sources "\n" _text)
  file(WRITE "${_list}.new" "${_text}\n")
  file(COPY_FILE "${_list}.new" "${_list}" ONLY_IF_DIFFERENT)
  set(_stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}_no_widgets.stamp")
  add_custom_command(OUTPUT "${_stamp}"
      COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DSOURCES=${_list}
              -DFORBIDDEN=${KL_WIDGETS_HEADERS_FILE} -DSTAMP=${_stamp}
              -P "${KL_WIDGETS_CHECK_SCRIPT}"
      DEPENDS ${sources} "${_list}" "${KL_WIDGETS_HEADERS_FILE}" "${KL_WIDGETS_CHECK_SCRIPT}"
      COMMENT "Checking that ${name} includes no Qt Widgets header"
      VERBATIM)
  add_custom_target(${name}_no_widgets DEPENDS "${_stamp}")
  add_dependencies(${name} ${name}_no_widgets)
endfunction()

# The targets on the public link interface of a target, followed through
# targets; PRIVATE links of static libraries ($<LINK_ONLY:...>) are skipped.
function(_kl_public_links target out)
  set(_seen)
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_alias ${_t} ALIASED_TARGET)
    if(_alias)
      list(APPEND _todo ${_alias})
    endif()
    get_target_property(_links ${_t} INTERFACE_LINK_LIBRARIES)
    foreach(_l IN LISTS _links)
      if(_l AND NOT _l MATCHES "\\$<")
        list(APPEND _todo ${_l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(kl_check_logic_links)
  get_property(_logic GLOBAL PROPERTY KL_LOGIC_LIBRARIES)
  get_property(_widgets GLOBAL PROPERTY KL_WIDGETS_LIBRARIES)
  foreach(_lib IN LISTS _logic)
    _kl_public_links(${_lib} _links)
    foreach(_l IN LISTS _links)
      if(_l IN_LIST _widgets OR _l MATCHES "^Qt6?::(Widgets|PrintSupport|OpenGLWidgets)$")
        message(FATAL_ERROR "${_lib} is a logic library but ${_l} is on its public link "
                            "interface: Qt Widgets would reach its users. Link it as "
                            "PRIVATE_DEPS or move the widget code to a WIDGETS library.")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kl_check_logic_links)
