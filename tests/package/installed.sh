# installed.sh BUILD_DIR LIBDIR CC TOOLCHAIN_FILE [EMULATOR...]: installs, moves the tree, then
# builds and runs the README's first call against it, through CMake and through pkg-config.
set -euo pipefail
build=$1 libdir=$2 cc=$3 toolchain=$4
shift 4
here=$(dirname "$0")
example=$here/../../examples/first_call.c
work=$build/installed
prefix=$work/moved

diff "$example" <(sed -n '/^```c$/,/^```$/{/^```/!p}' "$here/../../README.md")

rm -rf "$work"
cmake --install "$build" --prefix "$work/original"
mv "$work/original" "$prefix"

cmake -S "$here/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
cmake --build "$work/consumer"

export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
pkg-config --exists kvif97 kvsf95 kvif67 kvnb84
# Without -r, read undoes pkg-config's quoting of blanks in a path.
read -a flags < <(pkg-config --cflags --libs kvif97)
"$cc" -std=c99 -pedantic-errors "$example" "${flags[@]}" -o "$work/consumer/first_call_by_pkg_config"

for program in "$work"/consumer/first_call*; do
  LD_LIBRARY_PATH=$prefix/$libdir WINEPATH=$prefix/bin "$@" "$program" | grep -F 'h = 3412.12 kJ/kg'
done
