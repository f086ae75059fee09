# Compiles the help pages into one HTML Help file (cmake -P, at build time):
#   cmake -DCHMCMD=<chmcmd> -DICONV=<iconv> -DWORK=<folder> -DOUTPUT=<.chm> -DPAGES=<page;...> -P CompiledHelp.cmake
# The first page is the default topic. The table of contents has a book per page (its title) with
# the page's sections (its h2 headings). HTML Help reads the contents file in the code page of the
# file's language, so the file is Russian (0x419) and its contents file Windows-1251, which holds
# the English titles as well; the pages themselves say that they are UTF-8.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(files)
set(toc "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n<meta name=\"GENERATOR\" content=\"Lumivara\">\n</HEAD>\n<BODY>\n<UL>\n")
macro(toc_entry name local)
  string(APPEND toc "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"${name}\"><param name=\"Local\" value=\"${local}\"></OBJECT>\n")
endmacro()
foreach(page IN LISTS PAGES)
  get_filename_component(name ${page} NAME)
  get_filename_component(folder ${page} DIRECTORY)
  file(COPY ${page} DESTINATION ${WORK})
  list(APPEND files ${name})
  file(READ ${page} html)
  # Pictures and style sheets the page loads, beside it or below its folder.
  string(REGEX MATCHALL "(src|href)=\"[^\"#:]+\"" references "${html}")
  foreach(reference IN LISTS references)
    string(REGEX REPLACE "^(src|href)=\"([^\"]+)\"$" "\\2" file "${reference}")
    if(NOT EXISTS ${folder}/${file})
      message(FATAL_ERROR "${name} refers to ${file}, which is not there")
    endif()
    get_filename_component(subfolder ${file} DIRECTORY)
    file(COPY ${folder}/${file} DESTINATION ${WORK}/${subfolder})
    list(APPEND files ${file})
  endforeach()

  string(REGEX MATCH "<title>([^<]*)</title>" title "${html}")
  toc_entry("${CMAKE_MATCH_1}" ${name})
  string(APPEND toc "<UL>\n")
  string(REGEX MATCHALL "<h2 id=\"[^\"]+\">[^<]+</h2>" sections "${html}")
  foreach(section IN LISTS sections)
    string(REGEX MATCH "<h2 id=\"([^\"]+)\">([^<]+)</h2>" parts "${section}")
    toc_entry("${CMAKE_MATCH_2}" "${name}#${CMAKE_MATCH_1}")
  endforeach()
  string(APPEND toc "</UL>\n")
endforeach()
string(APPEND toc "</UL>\n</BODY>\n</HTML>\n")
list(REMOVE_DUPLICATES files)
file(WRITE ${WORK}/toc.utf8 "${toc}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP1251 ${WORK}/toc.utf8
  OUTPUT_FILE ${WORK}/Chronovital.hhc RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The table of contents has a title that Windows-1251 cannot hold")
endif()

list(GET PAGES 0 first)
get_filename_component(first ${first} NAME)
list(JOIN files "\n" file_lines)
file(WRITE ${WORK}/Chronovital.hhp "[OPTIONS]
Compatibility=1.1 or later
Compiled file=Chronovital.chm
Contents file=Chronovital.hhc
Default topic=${first}
Display compile progress=No
Language=0x419 Russian
Title=Lumivara

[FILES]
${file_lines}
")
execute_process(COMMAND ${CHMCMD} --no-html-scan Chronovital.hhp WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
if(failed OR NOT EXISTS ${WORK}/Chronovital.chm)
  message(FATAL_ERROR "chmcmd could not compile the help:\n${log}")
endif()
file(COPY_FILE ${WORK}/Chronovital.chm ${OUTPUT} ONLY_IF_DIFFERENT)
