# Runs a program and compares what it prints with a file: the report tool's output for a fixed
# moment, the same for the Linux and the Windows build. Line ends do not count (Windows writes
# CR LF).
#   cmake -DPROGRAM=<exe> [-DEMULATOR=<runner>] -DARGS=<a;b;...> -DEXPECTED=<file> -P CompareOutput.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}: ${errors}")
endif()
file(READ "${EXPECTED}" expected)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL expected)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/report-output.txt" "${output}")
  message(FATAL_ERROR "The output differs from ${EXPECTED}; it is in ${CMAKE_CURRENT_BINARY_DIR}/report-output.txt")
endif()
message(STATUS "Output as in ${EXPECTED}")
