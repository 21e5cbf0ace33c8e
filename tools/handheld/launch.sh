#!/bin/bash
# Hold the Line as a port of today's Linux handhelds: starts the game of the
# holdtheline/ folder beside this script with that folder's libraries and
# data. On a firmware with PortMaster it takes the firmware's pad set-up and
# hot keys (Select + Start ends the game); without it, it runs on its own
# from any folder. The settings and the best score are kept in
# holdtheline/conf/, what the game says in holdtheline/log.txt; nothing else
# is written. Arguments are handed to the game.
# HTL_WRAPPER, when set, is a command to run the game through (strace -f,
# gdb --args).
XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
if [ -d "/opt/system/Tools/PortMaster/" ]; then
    controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
    controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
    controlfolder="$XDG_DATA_HOME/PortMaster"
else
    controlfolder="/roms/ports/PortMaster"
fi

portmaster=no
if [ -f "$controlfolder/control.txt" ]; then
    portmaster=yes
    source "$controlfolder/control.txt"
    if [ -n "${CFW_NAME:-}" ] && [ -f "$controlfolder/mod_$CFW_NAME.txt" ]; then
        source "$controlfolder/mod_$CFW_NAME.txt"
    fi
    get_controls
fi

# The game's folder is the one beside this script; a firmware that runs a
# copy of the script from elsewhere finds it among its ports.
GAMEDIR="$(cd "$(dirname "$0")" && pwd)/holdtheline"
if [ ! -d "$GAMEDIR" ] && [ -n "${directory:-}" ]; then
    GAMEDIR="/$directory/ports/holdtheline"
fi
cd "$GAMEDIR" || exit 1

# Settings and best score in the port's conf/, not in the device's home; a
# card mounted read-only leaves them in the home, as a desktop keeps them.
if mkdir -p "$GAMEDIR/conf" 2>/dev/null && [ -w "$GAMEDIR/conf" ]; then
    export XDG_CONFIG_HOME="$GAMEDIR/conf" XDG_DATA_HOME="$GAMEDIR/conf"
else
    echo "Hold the Line.sh: $GAMEDIR/conf cannot be written; the settings and best score are kept in the home" >&2
fi
# The handheld's settings (full screen, the pad's buttons) on the first start
# only: after that the file is the player's.
config=${XDG_CONFIG_HOME:-${HOME:+$HOME/.config}}
if [ -n "$config" ] && [ ! -e "$config/holdtheline/settings.ini" ]; then
    mkdir -p "$config/holdtheline" && cp "$GAMEDIR/settings.ini" "$config/holdtheline/settings.ini" ||
        echo "Hold the Line.sh: cannot write $config/holdtheline/settings.ini; the game starts with its own defaults" >&2
fi

export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH:-aarch64}${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export HTL_DATA_DIR="$GAMEDIR/data"
if [ "$portmaster" = yes ]; then
    export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
fi
# A pad that SDL does not know can be named in a gamecontrollerdb.txt here.
if [ -z "${SDL_GAMECONTROLLERCONFIG_FILE:-}" ] && [ -f "$GAMEDIR/gamecontrollerdb.txt" ]; then
    export SDL_GAMECONTROLLERCONFIG_FILE="$GAMEDIR/gamecontrollerdb.txt"
fi

play() {
    if [ "$portmaster" = yes ]; then
        $GPTOKEYB "holdtheline" -c "$GAMEDIR/holdtheline.gptk" &
        pm_platform_helper "$GAMEDIR/holdtheline"
    fi
    ${HTL_WRAPPER:-} "$GAMEDIR/holdtheline" "$@"
}

# What the game says goes to log.txt as well, when it can be written.
if : 2>/dev/null >"$GAMEDIR/log.txt"; then
    play "$@" 2>&1 | tee "$GAMEDIR/log.txt"
    status=${PIPESTATUS[0]}
else
    play "$@"
    status=$?
fi
if [ "$portmaster" = yes ]; then
    pm_finish
fi
exit "$status"
