#!/bin/sh
# Sets up a Debian machine for Vela, builds it, then runs the program or the tests.
#   ./build.sh run [vela options]   build and start the program
#   ./build.sh test                 build and run the whole test suite
#   ./build.sh bench                build and run the benchmarks
set -eu

# The program works on the vela.dat of the folder it is started from.
CALLER=$(pwd)
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD="$ROOT/build"

PACKAGES="cmake ninja-build clang libclang-rt-14-dev pkg-config qt6-base-dev libicu-dev
libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
qt6-translations-l10n libxml2-dev libfontconfig-dev"

install_missing() {
    missing=""
    for p in $PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $p"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
}

configure_and_build() {
    if [ ! -f "$BUILD/build.ninja" ]; then
        CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$BUILD"
}

command=${1:-run}
[ $# -gt 0 ] && shift
install_missing
configure_and_build
case "$command" in
    run)
        cd "$CALLER"
        exec "$BUILD/vela" "$@"
        ;;
    test)
        cd "$BUILD"
        exec ctest --output-on-failure -j2
        ;;
    bench)
        exec "$BUILD/bench/vela_bench" "$@"
        ;;
    *)
        echo "usage: $0 run|test|bench" >&2
        exit 2
        ;;
esac
