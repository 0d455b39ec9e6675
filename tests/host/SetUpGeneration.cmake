# Lays out a plug-in directory for generation through the host: the fixture's scripts, chip file and
# description with the plug-in library copied beside them, as an installed plug-in finds its scripts,
# and two empty output directories, one with blanks in its name. Run in script mode.
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${DATA}/ DESTINATION ${DESTINATION}/plugin)
file(COPY ${PLUGIN} ${PLATFORM} DESTINATION ${DESTINATION}/plugin)
file(MAKE_DIRECTORY ${DESTINATION}/out "${DESTINATION}/out with blanks")
