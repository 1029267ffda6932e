# One static library per module. A module sees only its own folder and the
# folders of the modules it names in DEPENDS: each module gets an include
# root of its own in the build tree that holds nothing but a link to its
# folder, and it passes that root on to whoever links it. An #include of a
# module that is not a declared dependency therefore fails to compile, so the
# build itself keeps the dependency direction.
#
# zarvane_module(TARGET DIR folder SOURCES file... [DEPENDS module...]
#                [LIBS external...] [CHECKED])
#
# CHECKED also makes TARGET_checked, the same sources built with assertions on
# and (ZARVANE_SANITIZE) with AddressSanitizer and UBSan, linking the _checked
# variants of its DEPENDS; the tests link those.
function(zarvane_module target)
  cmake_parse_arguments(ARG "CHECKED" "DIR" "SOURCES;DEPENDS;LIBS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/modules/${target})
  get_filename_component(parent ${root}/${ARG_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${ARG_DIR})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${ARG_DIR} ${root}/${ARG_DIR} SYMBOLIC)
  endif()
  list(TRANSFORM ARG_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/${ARG_DIR}/)

  set(variants "")
  if(ARG_CHECKED)
    list(APPEND variants _checked)
  endif()
  foreach(variant "" ${variants})
    set(name ${target}${variant})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    set(deps ${ARG_DEPENDS})
    list(TRANSFORM deps APPEND "${variant}")
    target_link_libraries(${name} PUBLIC ${deps} ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  endforeach()
  foreach(variant ${variants})
    zarvane_checked(${target}${variant})
  endforeach()
endfunction()

# Turns a target into a checked build: assertions (Q_ASSERT, assert) compiled
# in whatever the build type, and with ZARVANE_SANITIZE sanitizers that stop
# at the first report.
function(zarvane_checked name)
  target_compile_options(${name} PUBLIC -UNDEBUG -UQT_NO_DEBUG)
  if(ZARVANE_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
              -fno-omit-frame-pointer)
    target_compile_options(${name} PUBLIC ${flags})
    target_link_options(${name} PUBLIC ${flags})
  endif()
endfunction()
