# The program's pictures are drawn as SVG files and shown as PNG: Qt reads PNG far quicker, and the
# Qt kit built here for Windows has no SVG module. lumivara_raster_pictures(<target> <resource name> <prefix> <svg files...>) draws each
# at build time, from the same SVG file, as name.png at its own size and name-x2.png, name-x3.png
# at twice and three times it (not "@2x": that name would make Qt take the file for the same size
# on a scaled screen only), and adds them to <target> as the resource
# <resource name> under <prefix>.
find_program(LUMIVARA_RSVG_CONVERT rsvg-convert)
find_program(LUMIVARA_MAGICK convert)
if(NOT LUMIVARA_RSVG_CONVERT OR NOT LUMIVARA_MAGICK)
  message(FATAL_ERROR "rsvg-convert and ImageMagick draw the program's pictures: run scripts/install-deps")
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

# The program icon for Windows, drawn once for the whole build: the resource scripts of every folder
# and the installer name LUMIVARA_PROGRAM_ICON (Ninja follows a file made in another folder).
set(icon_folder ${CMAKE_BINARY_DIR}/program-icon)
set(LUMIVARA_PROGRAM_ICON ${icon_folder}/chronovital.ico)
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/chronovital.svg)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND icon_pngs ${icon_folder}/${size}.png)
  list(APPEND icon_commands COMMAND ${LUMIVARA_RSVG_CONVERT} --width ${size} --height ${size}
    --format png --output ${icon_folder}/${size}.png ${icon_svg})
endforeach()
add_custom_command(OUTPUT ${LUMIVARA_PROGRAM_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
  ${icon_commands}
  COMMAND ${LUMIVARA_MAGICK} ${icon_pngs} ${LUMIVARA_PROGRAM_ICON}
  DEPENDS ${icon_svg}
  COMMENT "Drawing the program icon for Windows"
  VERBATIM)
add_custom_target(chronovital_program_icon DEPENDS ${LUMIVARA_PROGRAM_ICON})
