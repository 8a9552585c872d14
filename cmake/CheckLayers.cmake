# cmake -DROOT=<source dir> -DLAYERS=<library folders, lowest first> -P CheckLayers.cmake
# Fails when an include runs against the layers:
# - a library includes only headers of its own library, of the libraries below it, and include/;
# - a header named *_p.h is private to its library;
# - platform/ is the platform's own: the layers above reach it through include/zcwin/ and the class
#   library in platform/mfc/ (the engine's, never a host's), their tests through its testing headers;
# - a testing header (in a testing/ folder, or a name holding "test") is included only by tests and
#   test helpers, and by its own library (which defines the hooks it declares).
# bench/, fuzz/ and examples/ sit above every library and may use any header that is not private.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "CheckLayers.cmake needs ROOT and LAYERS")
endif()
string(REPLACE "," ";" LAYERS "${LAYERS}")

# The library folder a path lies in ("" for none) and its rank in the layer order.
function(zc_library_of path out_lib out_rank)
  set(found "")
  set(rank -1)
  set(i 0)
  foreach(dir IN LISTS LAYERS)
    string(LENGTH "${dir}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${dir}/")
      set(found "${dir}")
      set(rank ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${out_lib} "${found}" PARENT_SCOPE)
  set(${out_rank} ${rank} PARENT_SCOPE)
endfunction()

function(zc_is_testing path out)
  get_filename_component(name "${path}" NAME)
  if(path MATCHES "(^|/)testing/" OR name MATCHES "test")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

list(LENGTH LAYERS tool_rank)
set(sources "")
foreach(top IN LISTS LAYERS ITEMS bench fuzz examples)
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.c")
  list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)

set(faults "")
foreach(file IN LISTS sources)
  zc_library_of("${file}" lib rank)
  set(tool FALSE)
  if(rank EQUAL -1)
    set(tool TRUE)
    set(rank ${tool_rank})
  endif()
  zc_is_testing("${file}" file_is_test)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    zc_library_of("${header}" hlib hrank)
    if(hrank EQUAL -1)
      continue()  # include/, resources/ and the file's own neighbours outside the libraries
    endif()
    get_filename_component(hname "${header}" NAME)
    zc_is_testing("${header}" header_is_test)
    set(why "")
    if(hrank GREATER rank)
      set(why "runs up the layers (${hlib} sits above ${lib})")
    elseif(NOT hlib STREQUAL lib AND hname MATCHES "_p\\.h$")
      set(why "is private to ${hlib}")
    elseif(NOT tool AND hlib STREQUAL "platform" AND NOT lib STREQUAL "platform" AND NOT header_is_test
           AND NOT header MATCHES "^platform/mfc/")
      set(why "is inside the platform: use include/zcwin/ (or a platform testing header in tests)")
    elseif(NOT tool AND header_is_test AND NOT file_is_test AND NOT hlib STREQUAL lib)
      set(why "is a testing header, included by production code")
    endif()
    if(why)
      list(APPEND faults "${file}: \"${header}\" ${why}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults n)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${n} include(s) cross a library boundary:\n  ${text}")
endif()
