# vorn_library(NAME [DEPS ...]): one static library per top-level folder.
# Sources are the folder's *.cpp files; *_win.cpp only in the Winelib tree, *_native.cpp only in the native one.
# A folder with no source for the tree at hand becomes an interface library, so dependents link the same way.
#
# The layers are enforced by the include path: the project root is on no library's path. Each library
# sees its own folder and, through the libraries it links, theirs: build/layers/NAME holds a single link
# NAME -> the source folder, and that directory is what the library passes on. An include of a folder
# the library does not declare (one running up the layers, say) names no file and fails to compile.
function(vorn_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${name}/*.cpp")
  set(srcs "")
  set(win32 FALSE)
  foreach(f IN LISTS all)
    if(f MATCHES "/app/main_win\\.cpp$")
      continue()
    endif()
    if(f MATCHES "_win\\.cpp$")
      if(VORN_WINELIB)
        list(APPEND srcs "${f}")
        set(win32 TRUE)
      endif()
    elseif(f MATCHES "_native\\.cpp$")
      if(NOT VORN_WINELIB)
        list(APPEND srcs "${f}")
      endif()
    else()
      list(APPEND srcs "${f}")
    endif()
  endforeach()
  set(layer "${PROJECT_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${layer}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${name}" "${layer}/${name}" SYMBOLIC)
  if(srcs)
    add_library(vorn_${name} STATIC ${srcs})
    target_include_directories(vorn_${name} PUBLIC "${layer}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(vorn_${name} PUBLIC ${ARG_DEPS})
    if(win32)
      # A Win32 half links the system's libraries itself, after its own objects.
      target_link_libraries(vorn_${name} PUBLIC user32 gdi32 imm32 ole32 shell32 comctl32 comdlg32 uuid)
    endif()
  else()
    add_library(vorn_${name} INTERFACE)
    target_include_directories(vorn_${name} INTERFACE "${layer}" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(vorn_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vorn_tests(NAME [DEPS ...]): every tests/NAME/*_test.cpp is one GoogleTest executable, linked with
# the shared helpers in tests/NAME/support/*.cpp, so that each concept's tests build on their own.
function(vorn_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*_test.cpp")
  file(GLOB support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/support/*.cpp")
  foreach(t IN LISTS tests)
    get_filename_component(base "${t}" NAME_WE)
    set(exe ${name}_${base})
    add_executable(${exe} "${t}" ${support})
    # Tests stand above every layer: they may include any folder.
    target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
    target_compile_definitions(${exe} PRIVATE
      VORN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${name}/data"
      VORN_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${exe} TEST_PREFIX "${exe}." WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
