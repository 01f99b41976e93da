# Declares the module library of the calling folder.
#
#   pelmora_add_module(<Module> [SOURCES <files>...] [CORE <files>...] [TEST_SOURCES <files>...])
#
# Builds <Module>.so (no "lib" prefix) into the bin folder with hidden symbols, exporting exactly
# the names of the folder's exports.txt (one per line, "#" starts a comment, "[...]" lines say
# the shape of the names below them, Host/include/host/ExportList.h) plus PlatResources,
# which every module library carries for its resources. Links the framework statically and the
# platform library through an $ORIGIN run path. Sources default to the folder's *.cpp; tests to
# test/*.cpp, built as <Module>_test, a program that plays the host and so exports ACTIONDLL.
#
# CORE names the sources the test program also tests directly (tables, codes, checks: what needs
# no host): they are compiled once, into the object library <Module>_core that the module library
# and its test program both link. The test program sees the folder's headers and the framework.
set(PELMORA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(pelmora_read_exports list_file out_var)
    file(STRINGS ${list_file} lines)
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line AND NOT line MATCHES "^\\[")
            list(APPEND names ${line})
        endif()
    endforeach()
    set(${out_var} ${names} PARENT_SCOPE)
endfunction()

# A shared library whose dynamic symbol table holds exactly the names of <list_file> and
# PlatResources, checked by a test of its own.
function(pelmora_add_plugin_library name list_file)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    pelmora_read_exports(${list_file} names)
    list(APPEND names PlatResources)
    set(script "{\n  global:\n")
    foreach(n IN LISTS names)
        string(APPEND script "    ${n};\n")
    endforeach()
    string(APPEND script "  local: *;\n};\n")
    set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${version_script} CONTENT "${script}")
    # The host reads the shape of each export from the list beside the library.
    configure_file(${list_file} ${PELMORA_BIN_DIR}/${name}.exports COPYONLY)

    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LINK_DEPENDS ${version_script})
    target_link_options(${name} PRIVATE -Wl,--version-script=${version_script} -Wl,--no-undefined)
    if(PELMORA_FUZZ)
        # The sanitizer and coverage runtimes are the fuzzing program's, found when it loads the library.
        target_link_options(${name} PRIVATE -Wl,-z,undefs)
    endif()

    add_test(NAME ${name}.exports
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${name}> -DEXPORTS=${list_file}
                -P ${PELMORA_CMAKE_DIR}/CheckExports.cmake)
endfunction()

function(pelmora_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;CORE;TEST_SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT ARG_TEST_SOURCES)
        file(GLOB ARG_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test/*.cpp)
    endif()
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    list(TRANSFORM ARG_CORE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    if(ARG_CORE)
        list(REMOVE_ITEM ARG_SOURCES ${ARG_CORE})
        add_library(${name}_core OBJECT ${ARG_CORE})
        set_target_properties(${name}_core PROPERTIES
            CXX_VISIBILITY_PRESET hidden
            VISIBILITY_INLINES_HIDDEN ON)
        target_link_libraries(${name}_core PUBLIC framework)
    endif()

    pelmora_add_plugin_library(${name} ${CMAKE_CURRENT_SOURCE_DIR}/exports.txt SOURCES ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE framework platform)
    if(ARG_CORE)
        target_link_libraries(${name} PRIVATE ${name}_core)
    endif()

    if(ARG_TEST_SOURCES)
        pelmora_add_host_test(${name}_test SOURCES ${ARG_TEST_SOURCES} LIBRARIES framework)
        target_include_directories(${name}_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        if(ARG_CORE)
            target_link_libraries(${name}_test PRIVATE ${name}_core)
        endif()
        add_dependencies(${name}_test ${name})
    endif()
endfunction()

# A test program that plays the host: it exports ACTIONDLL for the modules it loads. LIBRARIES
# come before the test libraries on the link line: the library objects the tests use are taken
# first, and what the test libraries leave undefined comes from the standard library, never from
# a copy inside a static library whose member would bring in more than the test links (the
# framework's handshake asks for the module's resources, which a test program has not).
function(pelmora_add_host_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main GTest::gmock)
    if(TARGET host)
        target_link_libraries(${name} PRIVATE host)
    endif()
    pelmora_discover_tests(${name})
endfunction()

function(pelmora_discover_tests name)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PELMORA_BIN_DIR})
endfunction()

# Declares the French resource library of <Module>: <Module>FRA.so beside the module library,
# exporting only PlatResources, built whenever the module is.
#
#   pelmora_add_resource_library(<Module> SOURCES <files>...)
function(pelmora_add_resource_library module)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${module}FRA.exports.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "# PlatResources only\n")
    pelmora_add_plugin_library(${module}FRA ${list_file} SOURCES ${ARG_SOURCES})
    target_link_libraries(${module}FRA PRIVATE platform)
    add_dependencies(${module} ${module}FRA)
endfunction()
