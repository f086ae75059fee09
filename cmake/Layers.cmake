# Each folder of the source tree is one library, and a library sees the headers of only the
# libraries it links. lumivara_expose(<target> <folder>) hands "<folder>/..." headers to the target
# itself (PUBLIC) and so to whatever links it, through a link to the folder in the build tree;
# nothing hands out the whole source tree. Where links cannot be made (a Windows account without
# the right to make them), the source tree's root is used instead and the layer check in the tests
# still keeps the layers apart.
function(lumivara_expose target folder)
  string(REPLACE "/" "_" name "${folder}")
  set(root "${CMAKE_BINARY_DIR}/layers/${name}")
  set(link "${root}/${folder}")
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${link}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" RESULT failed SYMBOLIC)
    if(failed)
      set(root "${PROJECT_SOURCE_DIR}")
    endif()
  endif()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
endfunction()
