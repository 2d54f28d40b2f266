#!/usr/bin/env bash
# same_calls.sh NATIVE WASM EMULATOR...: runs the same seeded events through the
# native call log and the WebAssembly one (under EMULATOR), and requires the two
# logs of window-service calls to be identical, byte for byte.
set -euo pipefail
native=$1 wasm=$2
shift 2
seed=20240611 events=100000
if [ ! -x "$native" ]; then
    echo "no native call log at '$native': scripts/test-web builds it in build/web-native" >&2
    exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$native" "$seed" "$events" "$dir/native.log"
"$@" "$wasm" "$seed" "$events" "$dir/wasm.log"
if ! cmp "$dir/native.log" "$dir/wasm.log"; then
    diff "$dir/native.log" "$dir/wasm.log" | head -20 >&2
    exit 1
fi
echo "$events events, $(wc -l <"$dir/native.log") logged calls, $(wc -c <"$dir/native.log") bytes: identical"
