# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon and the Windows resources of its two programs.
#
# dilatany_program_icon(OUT_VAR): renders app/dilatany.svg at build time into
#   <current binary dir>/icon/dilatany.ico (16 to 256 pixels) and one PNG per
#   size; sets OUT_VAR to the .ico followed by the PNGs. A host tool with the
#   build machine's Qt SVG does the rendering (tools/render-drawing).
# dilatany_windows_resources(TARGET DESCRIPTION text FILE_NAME name.exe): links
#   the icon and the version information into a Windows program.
# Per folder: the variables below are needed in each folder that includes it.
include_guard(DIRECTORY)

# The host renderer of the drawings serves the icon too.
include(${PROJECT_SOURCE_DIR}/ui/drawing_images.cmake)

set(DILATANY_ICON_SVG ${PROJECT_SOURCE_DIR}/app/dilatany.svg)
set(DILATANY_ICON_SIZES 16 20 24 32 40 48 64 96 128 256)

function(dilatany_program_icon out_var)
  # Once per folder: the files belong to the first target that lists them.
  get_directory_property(done DILATANY_PROGRAM_ICON_FILES)
  if(done)
    set(${out_var} ${done} PARENT_SCOPE)
    return()
  endif()
  _dilatany_drawing_renderer(renderer)
  list(GET renderer 0 renderer_command)
  list(GET renderer 1 renderer_target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icon)
  set(ico ${dir}/dilatany.ico)
  set(pngs)
  foreach(size IN LISTS DILATANY_ICON_SIZES)
    list(APPEND pngs ${dir}/dilatany-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${ico} ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${renderer_command} --icon ${DILATANY_ICON_SVG} ${ico} ${dir}/dilatany ${DILATANY_ICON_SIZES}
    DEPENDS ${DILATANY_ICON_SVG} ${renderer_target}
    COMMENT "Rendering the program's icon"
    VERBATIM)
  set_directory_properties(PROPERTIES DILATANY_PROGRAM_ICON_FILES "${ico};${pngs}")
  set(${out_var} ${ico} ${pngs} PARENT_SCOPE)
endfunction()

function(dilatany_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;FILE_NAME" "")
  dilatany_program_icon(icon_files)
  list(GET icon_files 0 ico)
  set(DILATANY_RC_ICON ${ico})
  set(DILATANY_RC_DESCRIPTION "${arg_DESCRIPTION}")
  set(DILATANY_RC_FILE_NAME "${arg_FILE_NAME}")
  get_filename_component(DILATANY_RC_INTERNAL_NAME "${arg_FILE_NAME}" NAME_WE)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico}")
  target_sources(${target} PRIVATE ${rc} ${ico})
endfunction()
