#!/usr/bin/env bash
# Two games started together on a fresh clone both get their build, and only one of them configures.
# CMake stands in as a stub that is as slow as a configure and fails as CMake does when two overlap.
set -euo pipefail

source=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools" "$tree/stub"
cp "$source/tools/build-release" "$tree/tools/"
printf '#!/bin/sh\n' >"$tree/tools/install-packages"

cat >"$tree/stub/cmake" <<'STUB'
#!/usr/bin/env bash
set -euo pipefail
built=build/release
if [[ $1 == --preset ]]; then
    if ! mkdir "$built/configuring" 2>/dev/null; then
        echo "Configuring incomplete, errors occurred!" >&2
        exit 1
    fi
    echo configured >>"$built/configures"
    sleep 0.5
    touch "$built/build.ninja"
    rmdir "$built/configuring"
else
    [[ -f $built/build.ninja && ! -d $built/configuring ]] || exit 1
    sleep 0.2
    echo built >>"$built/builds"
fi
STUB
chmod +x "$tree/tools/install-packages" "$tree/stub/cmake"

export PATH=$tree/stub:$PATH
"$tree/tools/build-release" 2>"$tree/first.log" &
first=$!
"$tree/tools/build-release" 2>"$tree/second.log" &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
cat "$tree/first.log" "$tree/second.log" >&2

built=$tree/build/release
if ((status != 0)) || [[ $(wc -l <"$built/configures") != 1 || $(wc -l <"$built/builds") != 2 ]]; then
    echo "two builds at once: expected both to succeed after one configure" >&2
    exit 1
fi
