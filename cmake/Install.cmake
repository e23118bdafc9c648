# `cmake --install build --prefix DIR` makes the program folder. Installing again keeps everything of the user's.
install(TARGETS VeldraModInstaller RUNTIME DESTINATION bin)
set(launchers KVSavegameManager KVOModInstaller KVGTModInstaller)
install(TARGETS ${launchers} RUNTIME DESTINATION .)
install(FILES ${KORVATH_MAIN_DATA_FILE} DESTINATION bin)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallUserFiles.cmake)

# Everything that is installed.
add_custom_target(Program DEPENDS VeldraModInstaller ${launchers})
