# Lays out a plug-in directory for generation through the host: the fixture's scripts, chip file and
# description with the plug-in library copied beside them, as an installed plug-in finds its scripts,
# and an empty output directory. Run in script mode.
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${DATA}/ DESTINATION ${DESTINATION}/plugin)
file(COPY ${PLUGIN} ${PLATFORM} DESTINATION ${DESTINATION}/plugin)
file(MAKE_DIRECTORY ${DESTINATION}/out)
