# Files that include qpdf's headers, in every target of the build.
#
# qpdf 11's headers do not compile as C++20 with clang 14 and libstdc++ 12
# (the fuzz build's compiler): its JSON type holds a vector of itself before
# it is complete, and C++20's constexpr destructor of the vector needs it
# complete. With clang, each source file that includes them is compiled as
# C++17, outside the unity batches and without the precompiled headers (both
# are C++20); clang accepts the C++20 forms of the project's own headers
# there (a defaulted comparison) as extensions, without a warning. The files
# are found by reading every target's sources once all folders have been
# read, so a new file or target that includes qpdf needs no line here. A
# header that includes qpdf would carry its headers into files this rule
# cannot see: the build refuses it.
#
# The target kl_qpdf_users builds every target that holds such a file. With
# clang the object files of these files alone are also listed, one a line
# (as Ninja names them), in kl_qpdf_objects.txt of the build folder:
# scripts/fuzz.sh builds them, so that these files cannot stop compiling
# there unnoticed, without building the rest of their targets (a test
# program the fuzz build does not run).

function(_kl_qpdf_targets_of dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_d IN LISTS _subdirs)
    _kl_qpdf_targets_of("${_d}" _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(_kl_qpdf_rule)
  _kl_qpdf_targets_of("${PROJECT_SOURCE_DIR}" _targets)
  set(_users "")
  set(_objects "")
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_src ${_t} SOURCES)
    get_target_property(_dir ${_t} SOURCE_DIR)
    foreach(_f IN LISTS _src)
      if(NOT _f MATCHES "\\.(h|hpp|cpp)$")
        continue()
      endif()
      set(_path "${_f}")
      if(NOT IS_ABSOLUTE "${_path}")
        set(_path "${_dir}/${_f}")
      endif()
      _kl_file_has("${_path}" "^[ \t]*#[ \t]*include[ \t]*[<\"]qpdf/" _hit)
      if(NOT _hit)
        continue()
      endif()
      if(NOT _path MATCHES "\\.cpp$")
        message(FATAL_ERROR "${_path} includes qpdf's headers: include them only "
                            "from .cpp files (see cmake/KlQpdfRule.cmake)")
      endif()
      list(APPEND _users ${_t})
      if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Where CMake puts the object: the source's path from its target's
        # folder (each ".." as "__"), under the target's own folder.
        get_target_property(_bin ${_t} BINARY_DIR)
        file(RELATIVE_PATH _bin_rel "${PROJECT_BINARY_DIR}" "${_bin}")
        file(RELATIVE_PATH _src_rel "${_dir}" "${_path}")
        string(REPLACE "../" "__/" _src_rel "${_src_rel}")
        set(_object "CMakeFiles/${_t}.dir/${_src_rel}.o")
        if(_bin_rel)
          set(_object "${_bin_rel}/${_object}")
        endif()
        list(APPEND _objects "${_object}")
        set_source_files_properties("${_path}" TARGET_DIRECTORY ${_t} PROPERTIES
            COMPILE_OPTIONS "-std=c++17;-Wno-c++20-extensions" SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(JOIN _objects "\n" _lines)
    file(WRITE "${PROJECT_BINARY_DIR}/kl_qpdf_objects.txt" "${_lines}\n")
  endif()
  add_custom_target(kl_qpdf_users)
  if(_users)
    list(REMOVE_DUPLICATES _users)
    add_dependencies(kl_qpdf_users ${_users})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _kl_qpdf_rule)
