# Makes the files that the readers must refuse without harm, in DESTINATION: a project whose element name takes
# '="' before 10000 nested levels (70 KB), a plug-in description file whose lead bytes take the '<' of 100000
# end tags, and a FIFO. Run in script mode.
file(REMOVE_RECURSE ${DESTINATION})
file(MAKE_DIRECTORY ${DESTINATION})
string(REPEAT "<a>" 10000 opening)
string(REPEAT "</a>" 10000 closing)
file(WRITE ${DESTINATION}/quote-in-name.qpx "<Tq6Project><a=\">${opening}${closing}</a=\"></Tq6Project>\n")
string(ASCII 195 lead) # a UTF-8 lead byte that announces two bytes
string(REPEAT "<a>${lead}</a>" 100000 elements)
file(WRITE ${DESTINATION}/lead-bytes.plugin.xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n${elements}\n")
execute_process(COMMAND mkfifo ${DESTINATION}/fifo.qpx RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot make the FIFO ${DESTINATION}/fifo.qpx")
endif()
