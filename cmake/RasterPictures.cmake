# A Qt kit without the SVG module (the one built here for Windows) cannot draw the program's SVG
# pictures. lumivara_raster_pictures(<target> <resource name> <prefix> <svg files...>) draws each
# at build time, from the same SVG file, as name.png at its own size and name-x2.png, name-x3.png
# at twice and three times it (not "@2x": that name would make Qt take the file for the same size
# on a scaled screen only), and adds them to <target> as the resource
# <resource name> under <prefix>. The program icon's sizes for Windows come from
# lumivara_program_icon(<out-var> <svg>): an .ico with 16 to 256 pixels.
find_program(LUMIVARA_RSVG_CONVERT rsvg-convert)
find_program(LUMIVARA_MAGICK convert)
if(NOT LUMIVARA_RSVG_CONVERT OR NOT LUMIVARA_MAGICK)
  message(FATAL_ERROR "rsvg-convert and ImageMagick draw the pictures for Windows: run scripts/install-deps")
endif()

function(lumivara_raster_pictures target resource prefix)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${resource}-pictures)
  set(pictures)
  foreach(svg IN LISTS ARGN)
    get_filename_component(name ${svg} NAME_WE)
    foreach(scale 1 2 3)
      if(scale EQUAL 1)
        set(png ${folder}/${name}.png)
      else()
        set(png ${folder}/${name}-x${scale}.png)
      endif()
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${LUMIVARA_RSVG_CONVERT} --zoom ${scale} --format png --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Drawing ${name}.svg at ${scale}x"
        VERBATIM)
      list(APPEND pictures ${png})
    endforeach()
  endforeach()
  qt_add_resources(${target} ${resource} PREFIX ${prefix} BASE ${folder} FILES ${pictures})
endfunction()

function(lumivara_program_icon out svg)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/program-icon)
  set(ico ${folder}/chronovital.ico)
  set(${out} ${ico} PARENT_SCOPE)
  # Once per folder: a second resource script of the folder takes the same file.
  get_property(done DIRECTORY PROPERTY LUMIVARA_PROGRAM_ICON)
  if(done)
    return()
  endif()
  set_property(DIRECTORY PROPERTY LUMIVARA_PROGRAM_ICON ON)
  set(pngs)
  set(commands)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND pngs ${folder}/${size}.png)
    list(APPEND commands COMMAND ${LUMIVARA_RSVG_CONVERT} --width ${size} --height ${size}
      --format png --output ${folder}/${size}.png ${svg})
  endforeach()
  add_custom_command(OUTPUT ${ico}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    ${commands}
    COMMAND ${LUMIVARA_MAGICK} ${pngs} ${ico}
    DEPENDS ${svg}
    COMMENT "Drawing the program icon for Windows"
    VERBATIM)
endfunction()
