# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's program folder and setup program.
#
# The runnable program folder (build/Lumora) gets, beside lumora.exe,
# lumora-zestawy.exe and lumora-pak.exe, the Qt and MinGW libraries the
# programs load, the plugins in plugins\, Qt's Polish texts in translations\
# and qt.conf naming those folders. `cmake --build . --target setup` makes
# Lumora-<version>-setup.exe from it with NSIS (Polish).
#
#   LUMORA_WINDOWS_SDK      the Windows Qt (scripts/windows/sdk.sh)
#   LUMORA_SIGN_CERTIFICATE a certificate (PKCS#12 or PEM) to sign the
#                           executables and the setup program with
#                           osslsigncode; unsigned without one
#   LUMORA_SIGN_KEY         its private key when the certificate is PEM
#   LUMORA_SIGN_PASSWORD_FILE a file holding the password of the key

set(LUMORA_SIGN_CERTIFICATE "" CACHE FILEPATH "Certificate to sign the Windows programs with")
set(LUMORA_SIGN_KEY "" CACHE FILEPATH "Private key of a PEM certificate")
set(LUMORA_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File with the password of the signing key")

set(win_dir ${CMAKE_CURRENT_LIST_DIR})
set(win_out ${CMAKE_BINARY_DIR}/windows)
file(MAKE_DIRECTORY ${win_out})

# --- Icons and version resources ---------------------------------------------
find_program(LUMORA_CONVERT convert REQUIRED)
foreach(icon lumora lumora-zestawy)
  set(pngs)
  foreach(size 16 32 48 64 128 256)
    list(APPEND pngs ${CMAKE_SOURCE_DIR}/resources/art/icons/${icon}-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${win_out}/${icon}.ico
    COMMAND ${LUMORA_CONVERT} ${pngs} ${win_out}/${icon}.ico
    DEPENDS ${pngs}
    COMMENT "Making ${icon}.ico"
    VERBATIM)
endforeach()
string(REPLACE "." "," LUMORA_VERSION_COMMAS "${PROJECT_VERSION}.0")
foreach(exe lumora lumora-zestawy)
  if(exe STREQUAL lumora)
    set(LUMORA_RC_DESCRIPTION "Lumora")
  else()
    # Windows-1250 (the resource script's code page): "Lumora – zestawy obrazków".
    set(LUMORA_RC_DESCRIPTION "Lumora \\226 zestawy obrazk\\363w")
  endif()
  set(LUMORA_RC_ICON ${win_out}/${exe}.ico)
  set(LUMORA_RC_NAME ${exe})
  configure_file(${win_dir}/program.rc.in ${win_out}/${exe}.rc @ONLY)
endforeach()
add_custom_target(windows_icons DEPENDS ${win_out}/lumora.ico ${win_out}/lumora-zestawy.ico)
# Windowless programs with their icons.
target_sources(lumora PRIVATE ${win_out}/lumora.rc)
set_target_properties(lumora PROPERTIES WIN32_EXECUTABLE ON)
add_dependencies(lumora windows_icons)
if(TARGET lumora-zestawy)
  target_sources(lumora-zestawy PRIVATE ${win_out}/lumora-zestawy.rc)
  set_target_properties(lumora-zestawy PROPERTIES WIN32_EXECUTABLE ON)
  add_dependencies(lumora-zestawy windows_icons)
endif()
if(TARGET lumora-pak)
  set_target_properties(lumora-pak PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMORA_PROGRAM_DIR})
endif()
# The installed programs carry no symbol tables.
foreach(exe lumora lumora-zestawy lumora-pak)
  if(TARGET ${exe})
    target_link_options(${exe} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
  endif()
endforeach()

# --- The libraries and plugins the programs load ------------------------------
# Only these: the setup stays small.
set(qt_bin ${LUMORA_WINDOWS_SDK}/bin)
set(qt_plugins ${LUMORA_WINDOWS_SDK}/plugins)
get_filename_component(mingw_gcc_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE mingw_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
  OUTPUT_VARIABLE mingw_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE mingw_pthread OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS ${mingw_pthread})
  set(mingw_pthread /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
endif()
set(LUMORA_WINDOWS_RUNTIME
  ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll ${qt_bin}/Qt6Concurrent.dll
  ${qt_bin}/Qt6TextToSpeech.dll
  # The question import's zip reader, the Qt 5 text codecs it wants, and zlib.
  ${qt_bin}/Qt6Core5Compat.dll ${qt_bin}/libquazip1-qt6.dll /usr/x86_64-w64-mingw32/lib/zlib1.dll
  ${mingw_libstdcxx} ${mingw_libgcc} ${mingw_pthread})
set(LUMORA_WINDOWS_PLUGINS
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  imageformats/qjpeg.dll imageformats/qico.dll imageformats/qwebp.dll imageformats/qtiff.dll
  texttospeech/qtexttospeech_sapi.dll)
set(runtime_outputs)
foreach(dll IN LISTS LUMORA_WINDOWS_RUNTIME)
  get_filename_component(name ${dll} NAME)
  add_custom_command(OUTPUT ${LUMORA_PROGRAM_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${dll} ${LUMORA_PROGRAM_DIR}/${name}
    COMMAND ${CMAKE_STRIP} --strip-unneeded ${LUMORA_PROGRAM_DIR}/${name}
    DEPENDS ${dll} VERBATIM)
  list(APPEND runtime_outputs ${LUMORA_PROGRAM_DIR}/${name})
endforeach()
foreach(plugin IN LISTS LUMORA_WINDOWS_PLUGINS)
  get_filename_component(dir ${plugin} DIRECTORY)
  add_custom_command(OUTPUT ${LUMORA_PROGRAM_DIR}/plugins/${plugin}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_PROGRAM_DIR}/plugins/${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${qt_plugins}/${plugin} ${LUMORA_PROGRAM_DIR}/plugins/${plugin}
    COMMAND ${CMAKE_STRIP} --strip-unneeded ${LUMORA_PROGRAM_DIR}/plugins/${plugin}
    DEPENDS ${qt_plugins}/${plugin} VERBATIM)
  list(APPEND runtime_outputs ${LUMORA_PROGRAM_DIR}/plugins/${plugin})
endforeach()
# Qt's Polish texts: the same .qm files as the Linux build's.
foreach(qm qtbase_pl.qm qt_pl.qm)
  if(EXISTS /usr/share/qt6/translations/${qm})
    add_custom_command(OUTPUT ${LUMORA_PROGRAM_DIR}/translations/${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_PROGRAM_DIR}/translations
      COMMAND ${CMAKE_COMMAND} -E copy /usr/share/qt6/translations/${qm} ${LUMORA_PROGRAM_DIR}/translations/${qm}
      DEPENDS /usr/share/qt6/translations/${qm} VERBATIM)
    list(APPEND runtime_outputs ${LUMORA_PROGRAM_DIR}/translations/${qm})
  endif()
endforeach()
add_custom_command(OUTPUT ${LUMORA_PROGRAM_DIR}/qt.conf
  COMMAND ${CMAKE_COMMAND} -E copy ${win_dir}/qt.conf ${LUMORA_PROGRAM_DIR}/qt.conf
  DEPENDS ${win_dir}/qt.conf VERBATIM)
list(APPEND runtime_outputs ${LUMORA_PROGRAM_DIR}/qt.conf)
foreach(doc LICENSE LICENSES/CC-BY-SA-4.0.txt resources/fonts/LICENSE-LiberationSans.txt)
  get_filename_component(name ${doc} NAME)
  if(name STREQUAL LICENSE)
    set(name LICENSE.txt)
  endif()
  add_custom_command(OUTPUT ${LUMORA_PROGRAM_DIR}/Licencje/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMORA_PROGRAM_DIR}/Licencje
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${doc} ${LUMORA_PROGRAM_DIR}/Licencje/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/${doc} VERBATIM)
  list(APPEND runtime_outputs ${LUMORA_PROGRAM_DIR}/Licencje/${name})
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${runtime_outputs})

# --- The setup program ----------------------------------------------------------
find_program(LUMORA_MAKENSIS makensis)
find_program(LUMORA_OSSLSIGNCODE osslsigncode)
set(LUMORA_SETUP ${CMAKE_BINARY_DIR}/Lumora-${PROJECT_VERSION}-setup.exe)
configure_file(${win_dir}/SetupTool.cmake.in ${win_out}/SetupTool.cmake @ONLY)
if(LUMORA_MAKENSIS)
  set(setup_depends lumora windows_runtime ${win_dir}/lumora.nsi ${win_out}/lumora.ico ${win_out}/lumora-zestawy.ico)
  foreach(t lumora-zestawy lumora-pak lumora_content)
    if(TARGET ${t})
      list(APPEND setup_depends ${t})
    endif()
  endforeach()
  add_custom_target(setup
    COMMAND ${CMAKE_COMMAND} -P ${win_out}/SetupTool.cmake
    DEPENDS ${setup_depends}
    BYPRODUCTS ${LUMORA_SETUP}
    COMMENT "Making Lumora-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
endif()
