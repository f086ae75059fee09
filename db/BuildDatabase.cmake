# Feeds the SQL files, in order, to sqlite3 in one transaction; any error fails the build.
set(sql "BEGIN;\n")
foreach(input IN LISTS INPUTS)
  file(READ ${input} text)
  string(APPEND sql "${text}\n")
endforeach()
string(APPEND sql "COMMIT;\n")
file(WRITE ${OUTPUT}.sql "${sql}")
execute_process(COMMAND ${SQLITE3} -bail ${OUTPUT}
  INPUT_FILE ${OUTPUT}.sql RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
file(REMOVE ${OUTPUT}.sql)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sqlite3 failed on the database text: ${err}")
endif()
