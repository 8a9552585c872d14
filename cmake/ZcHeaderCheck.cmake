# zc_header_check(TARGET INCLUDE_DIR): builds one C and one C++ unit per public header, each including that
# header alone with only INCLUDE_DIR on the include path, so a header a host includes needs nothing before it.
function(zc_header_check target include_dir)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${include_dir} ${include_dir}/*.h)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(units "")
  foreach(header ${headers})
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
endfunction()
