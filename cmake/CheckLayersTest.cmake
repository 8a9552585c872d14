# cmake -DROOT=<source dir> -DSCRATCH=<folder> -DLAYERS=<...> -DLINKS=<links file> -P CheckLayersTest.cmake
# Copies the sources into SCRATCH, adds one forbidden include of every kind, and passes only when the layer
# check refuses each of them and nothing else.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
string(REPLACE "," ";" tops "${LAYERS}")
list(TRANSFORM tops REPLACE "/.*" "")
list(REMOVE_DUPLICATES tops)
foreach(top IN LISTS tops ITEMS bench fuzz examples)
  file(COPY "${ROOT}/${top}" DESTINATION "${SCRATCH}" FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp" PATTERN "*.c")
endforeach()

# file | include line | what the check must say
set(planted
  "graphics/geometry/planted_quoted.cpp|#include \"model/chart/chart.h\"|runs up the layers"
  "graphics/geometry/planted_angle.cpp|#include <model/axis/axis.h>|runs up the layers"
  "support/planted_relative.cpp|#include \"../graphics/geometry/point.h\"|runs up the layers"
  "graphics/text/planted_private.cpp|#  include \"framework/objects/btree_node_p.h\"|is private to framework/objects"
  "model/data/planted_platform.cpp|#include <platform/gdi/dc.h>|is inside the platform"
  "model/chart/planted_fixture.cpp|#include \"graphics/drivers/testing/recording_drivers.h\"|is a testing header"
  "methods/types/planted_sideways.cpp|#include \"methods/bars/bar3d_method.h\"|does not link"
  "platform/gdi/planted_area_up.cpp|#include \"platform/user/dialog_template.h\"|runs up the layers"
  "platform/dib/planted_area_sideways.cpp|#include \"../fonts/face.h\"|does not link")
foreach(entry IN LISTS planted)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  file(WRITE "${SCRATCH}/${file}" "${line}\n")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -DLAYERS=${LAYERS} -DLINKS=${LINKS}
  -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with forbidden includes")
endif()
list(LENGTH planted n)
if(NOT out MATCHES "${n} include\\(s\\) cross")
  message(FATAL_ERROR "the check should name ${n} crossings:\n${out}")
endif()
foreach(entry IN LISTS planted)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 2 why)
  if(NOT out MATCHES "${file}: [^\n]*${why}")
    message(FATAL_ERROR "${file} is not refused as \"${why}\":\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
