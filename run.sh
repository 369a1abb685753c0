#!/bin/sh
# Installs what is missing, builds Tavrelo and starts it in the program folder ~/Tavrelo.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

"$here/scripts/install-packages.sh" g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 \
    qt6-qpa-plugins

cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DTAVRELO_TESTS=OFF >/dev/null
cmake --build "$here/build-release" --parallel "$(nproc)"

# The program folder: created when missing and given every shipped file it does not hold yet, so a
# teacher's lists and settings are never overwritten. A shipped folder (the clip art) is copied whole only
# when the program folder has none of that name: what the teacher added to it or took out of it stays so.
folder="$HOME/Tavrelo"
mkdir -p "$folder"
for file in "$here"/data/*; do
    name=$(basename "$file")
    [ -e "$folder/$name" ] || cp -R "$file" "$folder/$name"
done

cd "$folder"
exec "$here/build-release/tavrelo" "$@"
