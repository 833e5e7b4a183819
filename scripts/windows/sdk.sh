#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6, libjpeg-turbo and QuaZip (the question import's zip reader)
# for 64-bit Windows from Debian's own source packages, of the versions the
# Linux build uses, into one folder:
#   ${LUMORA_WINDOWS_SDK:-/var/cache/lumora/windows-sdk}
# Does nothing when that folder is there and current (its stamp names the
# package versions and this script's hash). The sources come with
# apt-get source through an apt configuration of our own under the cache
# folder; the machine's apt set-up is left as it was. apt checks each file
# against the signed Sources index.
#   LUMORA_WINDOWS_JOBS  parallel compile jobs (default: min(8, cores))
#   --check              only tell (exit status 0 or 1) whether it is current
set -euo pipefail
check_only=""
[ "${1:-}" = --check ] && check_only=1
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
sdk="${LUMORA_WINDOWS_SDK:-/var/cache/lumora/windows-sdk}"
work="${LUMORA_WINDOWS_WORK:-$(dirname "$sdk")/windows-sdk-build}"
jobs="${LUMORA_WINDOWS_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

[ -n "$check_only" ] || "$repo/scripts/install-deps.sh" --windows

# The source packages of what the Linux build links, in the same versions.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1" 2>/dev/null || echo "$1=missing"; }
sources=(
  "$(source_of qt6-base-dev)"
  "$(source_of qt6-speech-dev)"
  "$(source_of qt6-image-formats-plugins)"
  "$(source_of libjpeg62-turbo-dev)"
  "$(source_of libqt6core5compat6)"
  "$(source_of libquazip1-qt6-dev)"
)
stamp="$(printf '%s\n' "${sources[@]}"; sha256sum "$0" "$toolchain" | cut -d' ' -f1)"
if [ -f "$sdk/lumora-sdk.stamp" ] && [ "$(cat "$sdk/lumora-sdk.stamp")" = "$stamp" ]; then
  echo "Windows SDK in $sdk is current."
  exit 0
fi
[ -n "$check_only" ] && { echo "Windows SDK in $sdk is missing or out of date."; exit 1; }
echo "Building the Windows SDK into $sdk ($jobs jobs):"
printf '  %s\n' "${sources[@]}"

# --- Sources, through an apt of our own -------------------------------------
aptdir="$work/apt"
mkdir -p "$aptdir/lists/partial" "$aptdir/cache/archives/partial" "$aptdir/sources.list.d"
# The deb-src entry names the same archive the machine's own entries use.
mirror="$(grep -rhoE '^(URIs:|deb)[[:space:]]+[^[:space:]]+' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
  | awk '{print $2}' | grep -m1 -E '/debian/?$' || true)"
mirror="${mirror:-http://deb.debian.org/debian}"
cat > "$aptdir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main
LIST
apt_opts=(
  -o Dir::Etc::SourceList="$aptdir/sources.list"
  -o Dir::Etc::SourceParts="$aptdir/sources.list.d"
  -o Dir::State::Lists="$aptdir/lists"
  -o Dir::Cache="$aptdir/cache"
  -o Dir::State::status=/var/lib/dpkg/status
  -o APT::Sandbox::User=root
)
apt-get "${apt_opts[@]}" update
src="$work/src"
for s in "${sources[@]}"; do  # one folder per package and version
  d="$src/${s%%=*}/${s#*=}"
  [ -f "$d/.unpacked" ] && continue
  rm -rf "$d" && mkdir -p "$d"
  ( cd "$d" && apt-get "${apt_opts[@]}" source "$s" ) && touch "$d/.unpacked"
done
dir_of() {  # the unpacked tree of a source package
  local s
  for s in "${sources[@]}"; do
    [ "${s%%=*}" = "$1" ] && find "$src/$1/${s#*=}" -mindepth 1 -maxdepth 1 -type d | head -n1
  done
}

rm -rf "$sdk"
mkdir -p "$sdk"
build="$work/build"
rm -rf "$build"
mkdir -p "$build"
cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLUMORA_WINDOWS_SDK="$sdk"
       -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdk")

# --- libjpeg-turbo (static, with its SIMD code) -----------------------------
cmake -S "$(dir_of libjpeg-turbo)" -B "$build/libjpeg-turbo" "${cross[@]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON
cmake --build "$build/libjpeg-turbo" -j"$jobs"
cmake --install "$build/libjpeg-turbo"

# --- qtbase: only what the programs load ------------------------------------
# (Xml only for Core5Compat, which QuaZip needs; it is not shipped.)
cmake -S "$(dir_of qt6-base)" -B "$build/qtbase" "${cross[@]}" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_GENERATE_SBOM=OFF \
  -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_jpeg=ON -DJPEG_INCLUDE_DIR="$sdk/include" -DJPEG_LIBRARY="$sdk/lib/libjpeg.a" \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_opengl_widgets=OFF -DFEATURE_gif=OFF \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_testlib_selfcover=OFF
cmake --build "$build/qtbase" -j"$jobs"
cmake --install "$build/qtbase"

qt_module() {  # qt-cmake of the new SDK configures the other modules
  local name="$1"; shift
  "$sdk/bin/qt-cmake" -S "$(dir_of "$name")" -B "$build/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@"
  cmake --build "$build/$name" -j"$jobs"
  cmake --install "$build/$name"
}
# --- qtspeech: the SAPI engine ----------------------------------------------
# Qt Speech 6.4 wants Qt Qml's integration macros (QML_ELEMENT), a module
# of headers only, from qtdeclarative. The host's copy of the same version
# (qt6-declarative-dev, which the Linux build has too) serves: the headers
# go into the SDK with a CMake package of their own.
qml_headers=/usr/include/x86_64-linux-gnu/qt6/QtQmlIntegration
mkdir -p "$sdk/include/QtQmlIntegration" "$sdk/lib/cmake/Qt6QmlIntegration"
cp -r "$qml_headers/." "$sdk/include/QtQmlIntegration/"
qt_version="$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")/\1/p' "$sdk/lib/cmake/Qt6Core/Qt6CoreConfigVersionImpl.cmake")"
cat > "$sdk/lib/cmake/Qt6QmlIntegration/Qt6QmlIntegrationConfig.cmake" <<CONFIG
# Qt Qml's integration macros, headers only (scripts/windows/sdk.sh).
if(NOT TARGET Qt6::QmlIntegration)
  get_filename_component(_qml_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
  add_library(Qt6::QmlIntegration INTERFACE IMPORTED)
  set_target_properties(Qt6::QmlIntegration PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "\${_qml_prefix}/include;\${_qml_prefix}/include/QtQmlIntegration"
    INTERFACE_LINK_LIBRARIES Qt6::Core)
  add_library(Qt::QmlIntegration INTERFACE IMPORTED)
  set_target_properties(Qt::QmlIntegration PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::QmlIntegration)
endif()
set(Qt6QmlIntegration_FOUND TRUE)
CONFIG
cat > "$sdk/lib/cmake/Qt6QmlIntegration/Qt6QmlIntegrationConfigVersion.cmake" <<CONFIG
set(PACKAGE_VERSION "$qt_version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
CONFIG
qt_module qt6-speech
# --- qtimageformats: WebP and TIFF for the editor ---------------------------
qt_module qt6-imageformats -DFEATURE_jasper=OFF -DFEATURE_mng=OFF \
  -DFEATURE_system_webp=OFF -DFEATURE_system_tiff=OFF

# Qt's Polish texts: the same .qm files as the Linux build's
# (qt6-translations-l10n), where QLibraryInfo of this Qt looks.
mkdir -p "$sdk/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$sdk/translations/"

# --- QuaZip (the zip container of .xlsx, .ods, .docx, .odt) -------------------
# Its Qt 6 build wants Qt's Core5Compat (QTextCodec); zlib is Debian's
# mingw-w64 build (libz-mingw-w64-dev).
qt_module qt6-5compat
cmake -S "$(dir_of libquazip1-qt6)" -B "$build/quazip" "${cross[@]}" \
  -DCMAKE_PREFIX_PATH="$sdk" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQUAZIP_QT_MAJOR_VERSION=6 -DBUILD_SHARED_LIBS=ON -DQUAZIP_BZIP2=OFF -DQUAZIP_FETCH_LIBS=OFF \
  -DQUAZIP_ENABLE_TESTS=OFF
cmake --build "$build/quazip" -j"$jobs"
cmake --install "$build/quazip"

printf '%s\n' "$stamp" > "$sdk/lumora-sdk.stamp"
du -sh "$sdk"
echo "Windows SDK ready in $sdk."
