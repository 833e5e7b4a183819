# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads).
# The Windows Qt and libjpeg-turbo live in LUMORA_WINDOWS_SDK (made by
# scripts/windows/sdk.sh); the host's own Qt tools (moc, rcc, uic) run the build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(LUMORA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMORA_MINGW}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

if(NOT LUMORA_WINDOWS_SDK)
  if(DEFINED ENV{LUMORA_WINDOWS_SDK})
    set(LUMORA_WINDOWS_SDK $ENV{LUMORA_WINDOWS_SDK})
  else()
    set(LUMORA_WINDOWS_SDK /var/cache/lumora/windows-sdk)
  endif()
endif()
# try_compile projects get the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMORA_WINDOWS_SDK)

set(CMAKE_FIND_ROOT_PATH /usr/${LUMORA_MINGW} ${LUMORA_WINDOWS_SDK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows takes its build tools from the host's Qt.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
