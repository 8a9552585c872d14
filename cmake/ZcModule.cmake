# One static library per folder, linked in layer order; tests beside the code, one binary per folder.

set(ZC_MODULES "" CACHE INTERNAL "")
set(ZC_EXTERNAL_LIBS "" CACHE INTERNAL "")
set(ZC_MODULE_DIRS "" CACHE INTERNAL "")

set(ZC_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# GCC 12 reports false -Wrestrict overlaps inside std::string at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZC_WARNINGS -Wno-restrict)
endif()
# Clang also reports ignored statuses of calls through virtual functions, which GCC's builds do not; until
# those are handled or waived, the clang build (the fuzz targets) does not count them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND ZC_WARNINGS -Wno-unused-result)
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

# zc_module(NAME [DIR sub-folder] [PLAIN_TEST_MAIN]): every .cpp under the folder (this one, or the sub-folder given)
# except *_test.cpp builds the library; every *_test.cpp builds NAME_tests, run through CTest. Modules do
# not link each other: every binary links all modules up to its layer as whole archives (static
# registrations must run), in layer order, so a module's tests link only what sits below it.
# PLAIN_TEST_MAIN: the tests run on GoogleTest's own main (below the platform, whose leak checks the
# shared test main makes).
function(zc_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN_TEST_MAIN" "DIR" "")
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
  target_link_libraries(${name} PUBLIC ${ZC_EXTERNAL_LIBS})
  set(ZC_MODULES ${ZC_MODULES} ${name} CACHE INTERNAL "")
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(ZC_MODULE_DIRS ${ZC_MODULE_DIRS} ${rel} CACHE INTERNAL "")
  if(ZC_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_compile_options(${name}_tests PRIVATE ${ZC_WARNINGS})
    # Whole archives: every unit's static registrations must run, as in the shared library.
    if(arg_PLAIN_TEST_MAIN)
      set(test_main GTest::gtest_main)
    else()
      set(test_main zc_testsupport)
    endif()
    target_link_libraries(${name}_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${ZC_MODULES}>"
      ${test_main} GTest::gtest GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE ZC_TESTDATA_DIR="${dir}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${dir}
      PROPERTIES ENVIRONMENT "ZC_TESTDATA_DIR=${dir}")
  endif()
endfunction()

# zc_whole_engine(TARGET): links every module built so far as whole archives.
function(zc_whole_engine target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${ZC_MODULES}>")
endfunction()

# zc_check_layers(): every build first checks that no include crosses a library boundary (see
# cmake/CheckLayers.cmake for the rules); a crossing fails the build.
function(zc_check_layers)
  list(JOIN ZC_MODULE_DIRS "," layers)
  add_custom_target(zc_check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYERS=${layers}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking includes against the layers" VERBATIM)
endfunction()
