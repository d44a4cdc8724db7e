# Stages what is installed beside the executable, and the example campaign beside that.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(qel_stage target source destination)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
  set(script ${PROJECT_SOURCE_DIR}/tools/stage_files.py)
  set(stamp ${PROJECT_BINARY_DIR}/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${script} ${source} ${destination} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${script}
    COMMENT "Staging ${target}")
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()

qel_stage(qel_resources ${PROJECT_SOURCE_DIR}/resources ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  Bitmap/Event Bitmap/Map Sound Midi Data Lib)
qel_stage(qel_example ${PROJECT_SOURCE_DIR}/example ${PROJECT_BINARY_DIR}/example)

# The example's pictures, tunes and sounds are the committed output of their generator; this test
# fails when the generator has been changed and its output not made again.
add_test(NAME example_art_is_current
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/make_example_art.py --check)
