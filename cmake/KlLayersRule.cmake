# Includes only point down the layers.
#
# cmake/KlLayers.txt gives the order of the libraries, one line on each
# layer, the lowest first. The rule, for every library that kl_library()
# makes in src/:
#   - it stands on a line of the list (checked when CMake configures);
#   - it links (DEPS, PRIVATE_DEPS) only libraries of lower lines (checked
#     when CMake configures, once every folder has been read);
#   - its files include only its own headers and those of libraries on lower
#     lines. A header belongs to the library of the deepest folder holding it
#     ("schema/driver/UpgradeDriver.h" to the library of src/schema/driver);
#     headers of no library (Qt, the standard library, a form's generated
#     "ui_Name.h") are free. Checked before the library compiles, on every
#     build where one of its files changed (CheckLayers.cmake).
# Libraries outside src/ (the tests' support) stand above every layer and
# are not checked.

if(NOT DEFINED KL_LAYERS_FILE)
  set(KL_LAYERS_FILE "${CMAKE_CURRENT_LIST_DIR}/KlLayers.txt")
endif()
set(KL_LAYERS_CHECK_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake")
set(KL_LAYERS_MAP_FILE "${CMAKE_BINARY_DIR}/kl_layers.txt")
set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KL_LAYERS_FILE}")

# Layer numbers from the list: 1 for the first line that names a library.
function(_kl_read_layers)
  file(STRINGS "${KL_LAYERS_FILE}" _lines)
  set(_layer 0)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*$" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "")
      continue()
    endif()
    math(EXPR _layer "${_layer} + 1")
    string(REGEX REPLACE "[ \t]+" ";" _names "${_line}")
    foreach(_n IN LISTS _names)
      get_property(_twice GLOBAL PROPERTY KL_LAYER_OF_${_n} SET)
      if(_twice)
        message(FATAL_ERROR "${KL_LAYERS_FILE}: ${_n} stands on two lines")
      endif()
      set_property(GLOBAL PROPERTY KL_LAYER_OF_${_n} ${_layer})
    endforeach()
  endforeach()
endfunction()
_kl_read_layers()

# Called by kl_library for every library it makes.
function(kl_layers_rule name sources)
  file(RELATIVE_PATH _folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(_folder STREQUAL "" OR _folder MATCHES "^\\.\\.")
    return()
  endif()
  get_property(_layer GLOBAL PROPERTY KL_LAYER_OF_${name})
  if(NOT _layer)
    message(FATAL_ERROR "${name} (src/${_folder}) stands on no line of ${KL_LAYERS_FILE}: "
                        "give it a line of its own, above the libraries it uses and below "
                        "those that use it")
  endif()
  set_property(GLOBAL APPEND PROPERTY KL_LAYERED_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY KL_LAYER_FOLDER_${name} "${_folder}")
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${name}_layer_sources.txt")
  list(JOIN sources "\n" _text)
  file(WRITE "${_list}.new" "${_text}\n")
  file(COPY_FILE "${_list}.new" "${_list}" ONLY_IF_DIFFERENT)
  set(_stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}_layers.stamp")
  add_custom_command(OUTPUT "${_stamp}"
      COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DSOURCES=${_list} -DLAYERS=${KL_LAYERS_MAP_FILE}
              -DROOT=${PROJECT_SOURCE_DIR}/src -DSTAMP=${_stamp} -P "${KL_LAYERS_CHECK_SCRIPT}"
      DEPENDS ${sources} "${_list}" "${KL_LAYERS_MAP_FILE}" "${KL_LAYERS_CHECK_SCRIPT}"
      COMMENT "Checking that ${name} includes only lower layers"
      VERBATIM)
  add_custom_target(${name}_layers DEPENDS "${_stamp}")
  add_dependencies(${name} ${name}_layers)
endfunction()

# Once every folder has been read: the links, and the map of folders to
# libraries and layers that CheckLayers.cmake reads.
function(kl_check_layers)
  get_property(_libraries GLOBAL PROPERTY KL_LAYERED_LIBRARIES)
  set(_rows "")
  foreach(_lib IN LISTS _libraries)
    get_property(_layer GLOBAL PROPERTY KL_LAYER_OF_${_lib})
    get_property(_folder GLOBAL PROPERTY KL_LAYER_FOLDER_${_lib})
    string(APPEND _rows "${_folder}|${_lib}|${_layer}\n")
    get_target_property(_links ${_lib} LINK_LIBRARIES)
    foreach(_l IN LISTS _links)
      if(_l STREQUAL _lib OR NOT _l IN_LIST _libraries)
        continue()
      endif()
      get_property(_other GLOBAL PROPERTY KL_LAYER_OF_${_l})
      if(NOT _other LESS _layer)
        message(FATAL_ERROR "${_lib} (layer ${_layer} of ${KL_LAYERS_FILE}) links ${_l} "
                            "(layer ${_other}): a library links only lower layers. Move what "
                            "both use to a lower library, or ${_lib} to a higher line.")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${KL_LAYERS_MAP_FILE}.new" "${_rows}")
  file(COPY_FILE "${KL_LAYERS_MAP_FILE}.new" "${KL_LAYERS_MAP_FILE}" ONLY_IF_DIFFERENT)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kl_check_layers)
