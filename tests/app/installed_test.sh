#!/usr/bin/env bash
# Installs a build into a new prefix, and starts the program there, which must play its opening from the installed
# pack: installed_test.sh BUILD, under xvfb-run.
set -euo pipefail
prefix=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
mkdir "$prefix/data"
SDL_AUDIODRIVER=dummy "$prefix/bin/quorvalent" --data "$prefix/data" &
game=$!
for _ in $(seq 300); do
    [[ -n $(find "/proc/$game/fd" -lname "$prefix/share/quorvalent/sound/bgm1.ogg" 2>/dev/null) ]] && exit 0
    sleep 0.1
done
echo "the installed program did not play its opening from $prefix/share/quorvalent" >&2
exit 1
