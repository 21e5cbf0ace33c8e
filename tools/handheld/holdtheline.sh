#!/bin/sh
# Hold the Line on a Linux handheld: runs the game of this folder with the
# libraries and data of this folder, whatever folder the device starts it in.
# The folder may be read-only: the best score and the settings are kept in
# the device's home, as on a desktop. Arguments are handed to the game.
# HTL_WRAPPER, when set, is a command to run the game through (strace -f,
# gdb --args, or qemu-aarch64 -L / on another machine).
here=$(dirname "$(readlink -f "$0")")

export LD_LIBRARY_PATH="$here/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export HTL_DATA_DIR="$here/data"
# A pad that SDL does not know can be named in a gamecontrollerdb.txt here.
if [ -z "${SDL_GAMECONTROLLERCONFIG_FILE:-}" ] && [ -f "$here/gamecontrollerdb.txt" ]; then
    export SDL_GAMECONTROLLERCONFIG_FILE="$here/gamecontrollerdb.txt"
fi

# The handheld's settings (full screen, the pad's buttons) go where the game
# reads the player's settings, on the first start only: after that the file
# is the player's.
case "${XDG_CONFIG_HOME:-}" in
    /*) config=$XDG_CONFIG_HOME/holdtheline ;;
    *) config=${HOME:+$HOME/.config/holdtheline} ;;
esac
if [ -n "$config" ] && [ ! -e "$config/settings.ini" ]; then
    mkdir -p "$config" && cp "$here/settings.ini" "$config/settings.ini" ||
        echo "holdtheline.sh: cannot write $config/settings.ini; the game starts with its own defaults" >&2
fi

exec ${HTL_WRAPPER:-} "$here/holdtheline" "$@"
