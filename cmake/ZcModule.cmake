# One static library per folder, each linking the libraries it uses; tests beside the code, one binary per
# folder.

set(ZC_MODULES "" CACHE INTERNAL "")
set(ZC_MODULE_DIRS "" CACHE INTERNAL "")

set(ZC_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# GCC 12 reports false -Wrestrict overlaps inside std::string at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZC_WARNINGS -Wno-restrict)
endif()
if(ZC_WERROR)
  list(APPEND ZC_WARNINGS -Werror)
endif()

if(ZC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZC_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -DZC_FUZZING=1)
  add_link_options(-fsanitize=address,undefined)
endif()

# zc_module(NAME [DIR sub-folder] [PLAIN_TEST_MAIN] [HOOKS] [PUBLIC lib...] [PRIVATE lib...]
#           [TEST_LIBS lib...]): every .cpp under the folder (this one, or the sub-folder given) except
# *_test.cpp builds the library, which links the libraries it includes: PUBLIC those its headers include,
# PRIVATE those only its sources do (the layer check refuses an include of a library not linked).
# Every *_test.cpp builds NAME_tests, run through CTest: all of the library's units and what the library
# links, no more. PLAIN_TEST_MAIN: the tests run on GoogleTest's own main (below the platform, whose leak
# checks the shared test main makes). HOOKS: the tests draw or pick through the chart model, so the binary
# installs the engine's hooks before them (and links the layers that answer them). TEST_LIBS: what the
# tests themselves use besides (test-only libraries).
function(zc_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN_TEST_MAIN;HOOKS" "DIR" "PUBLIC;PRIVATE;TEST_LIBS")
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_DIR)
    set(dir ${dir}/${arg_DIR})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "/(testdata|testing)/")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  list(FILTER tests EXCLUDE REGEX "/testdata/")
  add_library(${name} STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_compile_options(${name} PRIVATE ${ZC_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  set(ZC_MODULES ${ZC_MODULES} ${name} CACHE INTERNAL "")
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(ZC_MODULE_DIRS ${ZC_MODULE_DIRS} ${rel} CACHE INTERNAL "")
  set_property(TARGET ${name} PROPERTY ZC_DIR ${rel})
  if(ZC_BUILD_TESTS AND tests)
    # The library's objects rather than its archive: every unit's static registrations run, as in the
    # shared library, while what it links comes in only as far as the tests use it.
    add_executable(${name}_tests ${tests} $<TARGET_OBJECTS:${name}>)
    target_compile_options(${name}_tests PRIVATE ${ZC_WARNINGS})
    if(arg_PLAIN_TEST_MAIN)
      set(test_main GTest::gtest_main)
    else()
      set(test_main zc_testsupport)
    endif()
    if(arg_HOOKS)
      target_sources(${name}_tests PRIVATE $<TARGET_OBJECTS:zc_hooks_at_start>)
      target_link_libraries(${name}_tests PRIVATE zc_interaction_hooks)
    endif()
    target_link_libraries(${name}_tests PRIVATE ${name} ${arg_TEST_LIBS} ${ZC_TEST_EXTERNAL_LIBS} ${test_main}
      GTest::gtest GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE ZC_TESTDATA_DIR="${dir}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${dir}
      PROPERTIES ENVIRONMENT "ZC_TESTDATA_DIR=${dir}")
  endif()
endfunction()

# zc_link_engine(TARGET [EXCEPT lib]): the whole engine as the shared library holds it: every unit of every
# library built so far (a class that is only ever made from its stored name registers itself in its own
# unit, which nothing else would pull in), with the hooks installed before main. EXCEPT leaves out a
# library whose units the target already holds.
function(zc_link_engine target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
  foreach(lib IN LISTS ZC_MODULES)
    if(NOT lib STREQUAL "${arg_EXCEPT}")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
    endif()
  endforeach()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zc_hooks_at_start>)
  target_link_libraries(${target} PRIVATE ${ZC_MODULES} ${ZC_TEST_EXTERNAL_LIBS})
endfunction()

# zc_check_layers(): checks that no include crosses a library boundary (see cmake/CheckLayers.cmake for the
# rules) whenever a source, header or library link changed; a crossing fails the build. The check is
# handed each library's folder and the folders of every library it links, directly or through others.
function(zc_check_layers)
  set(links "")
  foreach(lib IN LISTS ZC_MODULES)
    set(reached "")
    set(todo ${lib})
    while(todo)
      list(POP_FRONT todo item)
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(deps ${item} LINK_LIBRARIES)
      endif()
      foreach(dep IN LISTS deps)
        if(NOT TARGET ${dep} OR dep IN_LIST reached)
          continue()
        endif()
        get_target_property(dep_type ${dep} TYPE)
        # An interface library of the tree (the platform, the api) stands for the libraries it names.
        if(dep IN_LIST ZC_MODULES OR (dep_type STREQUAL "INTERFACE_LIBRARY" AND dep MATCHES "^zc_"))
          list(APPEND reached ${dep})
          list(APPEND todo ${dep})
        endif()
      endforeach()
    endwhile()
    get_target_property(dir ${lib} ZC_DIR)
    set(dirs "")
    foreach(dep IN LISTS reached)
      if(dep IN_LIST ZC_MODULES)
        get_target_property(depdir ${dep} ZC_DIR)
        list(APPEND dirs ${depdir})
      endif()
    endforeach()
    list(JOIN dirs "," dirs)
    string(APPEND links "${dir}=${dirs}\n")
  endforeach()
  set(links_file ${CMAKE_BINARY_DIR}/layer_links.txt)
  file(CONFIGURE OUTPUT ${links_file} CONTENT "${links}")
  list(JOIN ZC_MODULE_DIRS "," layers)
  set(globs "")
  foreach(top IN LISTS ZC_MODULE_DIRS ITEMS bench fuzz examples)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${top}/*.h ${PROJECT_SOURCE_DIR}/${top}/*.cpp
      ${PROJECT_SOURCE_DIR}/${top}/*.c)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYERS=${layers} -DLINKS=${links_file}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${links_file} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking includes against the layers" VERBATIM)
  add_custom_target(zc_check_layers ALL DEPENDS ${stamp})
  set(ZC_LAYER_LINKS_FILE ${links_file} PARENT_SCOPE)
endfunction()
