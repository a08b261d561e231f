# Runs one baker, unless it was merely linked again and neither it nor its sources differ from last time.
file(GLOB_RECURSE inputs ${SOURCES}/${NAME}/*)
set(fingerprint)
foreach(file ${BAKER} ${inputs} ${EARLIER})
    file(SHA1 ${file} hash)
    string(APPEND fingerprint "${hash} ${file}\n")
endforeach()

if(EXISTS ${STAMP})
    file(READ ${STAMP} previous)
endif()
if(NOT fingerprint STREQUAL previous)
    # The drivers that bakers draw and speak with keep their memory until the process ends.
    set(ENV{ASAN_OPTIONS} detect_leaks=0)
    execute_process(COMMAND ${BAKER} ${SOURCES} ${BAKED} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${STAMP} "${fingerprint}")
