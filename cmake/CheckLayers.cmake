# cmake -DROOT=<source dir> -DLAYERS=<library folders, lowest first> -DLINKS=<links file> -P CheckLayers.cmake
# Fails when an include runs against the layers. Every #include is read, quoted or in angle brackets, and
# a quoted name is looked up beside the including file first (as the compiler does), so "../x.h" counts
# as the header it reaches.
# - a library includes only headers of its own library, of the libraries it links (the links file holds,
#   per library folder, the folders of every library it links directly or through others), and include/;
#   tests may also use the headers of any library below theirs;
# - nothing includes a header of a library above its own;
# - a header named *_p.h is private to its library;
# - platform/ is the platform's own: the layers above reach it through include/zcwin/ and the class
#   library in platform/mfc/ (the engine's, never a host's), their tests through its testing headers;
# - a testing header (in a testing/ folder, or a name holding "test") is included only by tests and
#   test helpers, and by its own library (which defines the hooks it declares).
# bench/, fuzz/ and examples/ sit above every library and may use any header that is not private.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT LAYERS OR NOT LINKS)
  message(FATAL_ERROR "CheckLayers.cmake needs ROOT, LAYERS and LINKS")
endif()
string(REPLACE "," ";" LAYERS "${LAYERS}")

file(STRINGS "${LINKS}" link_lines)
foreach(line IN LISTS link_lines)
  string(REGEX REPLACE "=.*" "" dir "${line}")
  string(REGEX REPLACE "^[^=]*=" "" reached "${line}")
  string(REPLACE "," ";" reached "${reached}")
  set("links_${dir}" ${reached})
endforeach()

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
  get_filename_component(file_dir "${file}" DIRECTORY)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" named "${line}")
    set(header "${named}")
    if(line MATCHES "include[ \t]*\"" AND EXISTS "${ROOT}/${file_dir}/${named}")
      cmake_path(SET beside NORMALIZE "${file_dir}/${named}")
      set(header "${beside}")
    endif()
    zc_library_of("${header}" hlib hrank)
    if(hrank EQUAL -1)
      continue()  # include/, resources/, system headers and neighbours outside the libraries
    endif()
    get_filename_component(hname "${header}" NAME)
    zc_is_testing("${header}" header_is_test)
    set(why "")
    if(hrank GREATER rank)
      set(why "runs up the layers (${hlib} sits above ${lib})")
    elseif(NOT hlib STREQUAL lib AND hname MATCHES "_p\\.h$")
      set(why "is private to ${hlib}")
    elseif(NOT tool AND hlib MATCHES "^platform/" AND NOT lib MATCHES "^platform/" AND NOT header_is_test
           AND NOT header MATCHES "^platform/mfc/")
      set(why "is inside the platform: use include/zcwin/ (or a platform testing header in tests)")
    elseif(NOT tool AND header_is_test AND NOT file_is_test AND NOT hlib STREQUAL lib)
      set(why "is a testing header, included by production code")
    elseif(NOT tool AND NOT file_is_test AND NOT hlib STREQUAL lib AND NOT hlib IN_LIST "links_${lib}")
      set(why "is of ${hlib}, which ${lib} does not link")
    endif()
    if(why)
      list(APPEND faults "${file}: \"${named}\" ${why}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults n)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${n} include(s) cross a library boundary:\n  ${text}")
endif()
