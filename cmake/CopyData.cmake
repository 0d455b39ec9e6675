# Copies the data tree SOURCE into DESTINATION, leaving out the tree's own build file. Run in script mode.
# Files keep their time stamps, and one whose copy is up to date is not copied again.
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN CMakeLists.txt EXCLUDE)
