# zc_header_check(TARGET INCLUDE_DIR): builds one C and one C++ unit per public header, each including that
# header alone with only INCLUDE_DIR on the include path, so a header a host includes needs nothing before it;
# and one C99 and one C++11 unit including every header together, the oldest standards a host may build with.
function(zc_header_check target include_dir)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${include_dir} ${include_dir}/*.h)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(units "")
  set(together "")
  foreach(header ${headers})
    string(APPEND together "#include \"${header}\"\n")
    string(MAKE_C_IDENTIFIER ${header} stem)
    foreach(ext c cpp)
      file(CONFIGURE OUTPUT ${dir}/${stem}.${ext}
        CONTENT "#include \"${header}\"\ntypedef int ${stem}_alone;\n")
      list(APPEND units ${dir}/${stem}.${ext})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${units})
  set_target_properties(${target} PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF)
  target_include_directories(${target} PRIVATE ${include_dir})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)

  foreach(ext c cpp)
    file(CONFIGURE OUTPUT ${dir}/together/every_header.${ext} CONTENT "${together}typedef int every_header;\n")
  endforeach()
  add_library(${target}_together OBJECT ${dir}/together/every_header.c ${dir}/together/every_header.cpp)
  set_target_properties(${target}_together PROPERTIES C_STANDARD 99 C_STANDARD_REQUIRED ON C_EXTENSIONS OFF
    CXX_STANDARD 11 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  target_include_directories(${target}_together PRIVATE ${include_dir})
  target_compile_options(${target}_together PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
