# The start sound goes where the program looks for it: "../Resources/" beside the application folder.
configure_file(${CMAKE_CURRENT_LIST_DIR}/recording.wav ${CMAKE_BINARY_DIR}/Resources/recording.wav COPYONLY)
