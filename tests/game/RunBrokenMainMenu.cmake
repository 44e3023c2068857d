# Runs the game headless over a copy of tests/game/data whose main menu scene is broken (a
# component without a type) and checks that it stops at once with exit code 1 and says why.
#   -DTOOL=path -DDATA_SOURCE=dir -DWORK=dir
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA_SOURCE}/ DESTINATION ${WORK}/assets)
file(WRITE ${WORK}/assets/Scenes/UI_MainMenu.json [[{"nodes": [{"name": "UI_MainMenu", "components": [{}]}]}]])
execute_process(COMMAND ${TOOL} --headless --frames 100000 --assets ${WORK}/assets --data-dir ${WORK}/data
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code STREQUAL "1")
  message(FATAL_ERROR "exit code ${code}, expected 1\n${out}${err}")
endif()
string(FIND "${err}" "tavik: the game cannot start: its main menu (UI_MainMenu) did not load" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr lacks the reason\n${out}${err}")
endif()
string(FIND "${out}${err}" "tavik ran 100000 frames" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the game ran on to the end of its frames\n${out}${err}")
endif()
