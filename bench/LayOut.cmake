# Lays out the plug-in directory that the benchmarks drive: a copy of the built bin/ directory, with the
# generation scripts and copy files that the bundled descriptions name but the bundled data does not have
# taken from fixture/ (scripts) or written as one-line placeholders (copy files), so that generation does
# all of its work. The list of what was filled in goes to bench-fixtures.txt. Run in script mode with BIN,
# FIXTURE and DESTINATION.
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${BIN}/ DESTINATION ${DESTINATION})
set(filled)

file(GLOB_RECURSE scripts RELATIVE ${FIXTURE} ${FIXTURE}/*)
foreach(script IN LISTS scripts)
    if(NOT EXISTS ${DESTINATION}/${script})
        get_filename_component(directory ${DESTINATION}/${script} DIRECTORY)
        file(COPY ${FIXTURE}/${script} DESTINATION ${directory})
        list(APPEND filled ${script})
    endif()
endforeach()

file(GLOB descriptions ${DESTINATION}/cfg/STM32F7/*.pavin)
foreach(description IN LISTS descriptions)
    file(STRINGS ${description} lines REGEX "\\$\\(TQ6_CFG\\)")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "\\$\\(TQ6_CFG\\)\\\\([^<]+)<")
            continue()
        endif()
        string(REPLACE "\\" "/" copy "cfg/${CMAKE_MATCH_1}")
        if(NOT EXISTS ${DESTINATION}/${copy})
            file(WRITE ${DESTINATION}/${copy} "/* placeholder of the benchmarks */\n")
            list(APPEND filled ${copy})
        endif()
    endforeach()
endforeach()

list(REMOVE_DUPLICATES filled)
list(JOIN filled "\n" text)
file(WRITE ${DESTINATION}/bench-fixtures.txt "${text}\n")
