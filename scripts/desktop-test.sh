#!/usr/bin/env bash
# Plays the real game on virtual X displays (Xvfb) under seven window managers, openbox, fluxbox,
# icewm, marco, the tiling i3 and herbstluftwm, and the old twm (which reads no desktop hints), at
# 1920x1080 and 2560x1440, with real mouse and key input (xdotool): the
# title menu by keys, the own warlord, the beginner question, the dialogues, the info, warlord and
# sketch-map windows, the help menu by keys, a sortie into a battle (the troops by keys; none when a
# flood holds the camp and the game refuses it), and the rest of the first year turn by turn. On
# every window the game shows it checks with xprop what the
# window manager reads: each one but the main window is transient for the main window; the fixed
# windows' own hints offer no resize and no maximise, and the window manager offers neither; the
# info window's size hints are 374 wide and 232..436 high times the scale, in height steps of the
# scale; the scale is the largest that fits; its title, WM_NAME as compound text, reads as its
# _NET_WM_NAME does. Each time a window shows, the whole of it with its frame lies within the
# screen, and within the work area where the window manager reports one (the screen less the
# panels' struts where it does not). While a modal window waits for its answer the main window is
# clicked 20 times: the modal window still lies above it, in the stacking of the frames. A
# window manager may still offer fullscreen (openbox does, by window type) and take a request for
# fullscreen or maximised from another program: on the main window, on a person window and on the
# help window such a request (wmctrl) must be undone, the window back to its size and out of the
# state; the info window stays within its limits. All the while a watcher pings the main window as
# a window manager does: a game that leaves the pings unanswered for 10 seconds has stopped, and
# the session fails with the game's backtrace (gdb) and goes on with the next one. The game must end
# with no X error and no signal. Before those sessions, a walk of the keyboard's focus under each
# window manager and size, with keys sent where the keyboard is (no window focused first): every
# window the game shows has the keyboard focus (and is _NET_ACTIVE_WINDOW where the window manager
# keeps it), and after each kind of window closes (a person window's line and question, 情報, the
# warlord and sketch windows, the help, the close question) the main window has it again and F1
# opens the help; twm gives the keyboard to the window under the pointer, which rests on the main
# window. Then the X server is killed at random moments in the game's first
# five seconds: each time the game must say "vantrel: the connection to the display was lost; the
# game ends" and exit with status 1. Last, on bare displays of each depth: the title screen read
# back from a 30-bit display shows the pixels a 24-bit one shows, cut to 8 bits a channel, and on
# an 8-bit display (pseudo-colour, which the game cannot draw on) the game ends with one line and
# status 1.
#
# One line per check, "ok" or "FAIL"; the exit status is 1 when any check failed.
# Options: --runs N sessions per window manager and size (default 1; the first one lets the game
# choose its scale, the others fix it with VANTREL_SCALE=2), --losses N display losses per window
# manager (default 3), --wm NAME and --size WxH to run one of them only, --depth D for the sessions'
# displays (default 24; 16 and 30 too), --depth-runs N comparisons of the depths (default 1),
# --keep to keep the scratch folders, --display-base N to use X displays :N to :N+9 (default 230),
# so that runs side by side never meet (the platform tests' own servers take numbers from :300 to
# :899), --focus-walk to walk the keyboard's focus only, --walk-times N rounds of each kind of
# window in the walk (default 20 with --focus-walk, 2 in the whole run), --game PATH to play another
# build of the game (the sanitizer build, or an older one to compare with).
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
game="$repo/build/normal/vantrel"

runs=1
losses=3
wms=(openbox fluxbox icewm i3 herbstluftwm twm marco)
sizes=(1920x1080 2560x1440)
depth=24
depth_runs=1
keep=0
display_base=230
focus_walk=0
walk_times=""
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --losses) losses=$2; shift 2 ;;
    --wm) wms=("$2"); shift 2 ;;
    --size) sizes=("$2"); shift 2 ;;
    --depth) depth=$2; shift 2 ;;
    --depth-runs) depth_runs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --display-base) display_base=$2; shift 2 ;;
    --focus-walk) focus_walk=1; shift ;;
    --walk-times) walk_times=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    *) echo "desktop-test: unknown option $1" >&2; exit 2 ;;
  esac
done

bash "$repo/scripts/setup.sh" || exit 2
for tool in Xvfb openbox fluxbox icewm i3 herbstluftwm twm marco xdotool xprop xwininfo xmessage wmctrl gdb; do
  if ! command -v "$tool" > /dev/null; then
    echo "desktop-test: $tool is missing (bash scripts/setup.sh installs it)" >&2
    exit 2
  fi
done
bash "$repo/scripts/build-game.sh" || exit 2
# The test's own tools, built next to the game: the ping watcher, the reader of a window's pixels
# and the close request of a window manager.
pinger="$repo/build/normal/vantrel-wm-ping"
reader="$repo/build/normal/vantrel-x-readback"
closer="$repo/build/normal/vantrel-wm-close"
if ! ninja -C "$repo/build/normal" -j "${VANTREL_JOBS:-$(nproc)}" vantrel-wm-ping vantrel-x-readback vantrel-wm-close > /dev/null; then
  echo "desktop-test: building the test's tools failed" >&2
  exit 2
fi

failures=0
checks=0
started=$SECONDS

# ---- Reporting ----

# report STATUS WHAT [DETAIL]: one line for one check, passed when STATUS is 0.
report() {
  local status=$1 what=$2 detail=${3:-}
  checks=$((checks + 1))
  if [ "$status" = 0 ]; then
    printf 'ok    %s\n' "$what"
  else
    failures=$((failures + 1))
    printf 'FAIL  %s%s\n' "$what" "${detail:+ ($detail)}"
  fi
}

# ---- The X server, the window manager, the game ----

display=""
xvfb_pid=""
wm_pid=""
game_pid=""
scratch=""

# The first free display number of the ten from the base: no lock, or the lock of a server that is
# gone (a killed server leaves its lock, which the next server takes over).
free_display() {
  local n owner
  for n in $(seq "$display_base" $((display_base + 9))); do
    owner=$(tr -d ' ' 2> /dev/null < "/tmp/.X$n-lock")
    if [ -z "$owner" ] || ! kill -0 "$owner" 2> /dev/null; then
      echo ":$n"
      return 0
    fi
  done
  return 1
}

# start_desktop WM WxH [DEPTH]: an X server of that size and depth (the sessions' by default) with
# the window manager running on it; WM "none" for a bare server.
start_desktop() {
  local wm=$1 size=$2 screen_depth=${3:-$depth} i attempt command
  display=$(free_display) || { echo "desktop-test: no free display in :$display_base..:$((display_base + 9))" >&2; exit 2; }
  Xvfb "$display" -screen 0 "${size}x$screen_depth" -nolisten tcp > "$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # A busy machine may take seconds to make the server's keyboard map before it answers.
  for i in $(seq 200); do
    DISPLAY=$display xprop -root > /dev/null 2>&1 && break
    sleep 0.1
  done
  [ "$wm" = none ] && return 0
  # Each window manager reads its own configuration from the scratch home (its defaults, Debian's
  # where it has none there); i3 is given a small one of its own (see i3_config).
  command=("$wm")
  [ "$wm" = i3 ] && command=(i3 -c "$(i3_config)")
  # One that gives up at once (seen on a busy machine) is started again, up to three times.
  for attempt in 1 2 3; do
    HOME=$scratch XDG_CONFIG_HOME=$scratch/.config DISPLAY=$display "${command[@]}" > "$scratch/wm.log" 2>&1 &
    wm_pid=$!
    for i in $(seq 200); do
      wm_ready "$wm" && return 0
      kill -0 "$wm_pid" 2> /dev/null || break
      sleep 0.1
    done
    kill -0 "$wm_pid" 2> /dev/null && break  # still there, but never took the screen
    wait "$wm_pid" 2> /dev/null
    wm_pid=""
  done
  echo "desktop-test: $wm did not start on $display: $(tail -n 3 "$scratch/wm.log" | tr '\n' ' ')" >&2
  return 1
}

# wm_ready WM: whether the window manager has taken the screen and is ready for the game's windows.
# One that follows the desktop conventions sets the supporting check on the root, and the work area
# where it reports one (i3 and herbstluftwm do not); herbstluftwm's own start-up script must also
# have given its rules (the one that floats a window of fixed size among them). twm sets neither:
# a probe window of a known place (twm places such a window without a click) shows it has taken
# over once twm gives it an ICCCM state.
wm_ready() {
  local wm=$1 probe ready=1 i
  case $wm in
    twm)
      x xmessage -geometry +0+0 -name vantrel-probe probe > /dev/null 2>&1 &
      probe=$!
      for i in $(seq 10); do
        sleep 0.1
        if x xprop -name vantrel-probe WM_STATE 2> /dev/null | grep -q 'window state'; then
          ready=0
          break
        fi
      done
      kill "$probe" 2> /dev/null
      wait "$probe" 2> /dev/null
      return $ready
      ;;
  esac
  x xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' || return 1
  case $wm in
    i3) return 0 ;;
    herbstluftwm) x herbstclient list_rules 2> /dev/null | grep -q fixedsize ;;
    *) x xprop -root _NET_WORKAREA 2> /dev/null | grep -q '^_NET_WORKAREA(CARDINAL)' ;;
  esac
}

# i3's defaults with no bar (its status program would come and go beside the game) and with the
# close key of the other desktops, Alt+F4; a configuration of one's own also skips its first-run
# question. It floats the game's windows by itself: they are of fixed size or transient.
i3_config() {
  local file="$scratch/i3.config"
  {
    echo '# i3 config file (v4)'
    echo 'font pango:monospace 8'
    echo "ipc-socket $scratch/i3-ipc"
    echo 'bindsym Mod1+F4 kill'
  } > "$file"
  echo "$file"
}

# stop_pid PID: the process asked to end, and killed when it has not within five seconds (a window
# manager busy with its server may not get to the request). An ended child stays a zombie until it
# is waited for.
stop_pid() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill "$pid" 2> /dev/null
  for i in $(seq 50); do
    case $(ps -o stat= -p "$pid" 2> /dev/null) in '' | Z*) break ;; esac
    sleep 0.1
  done
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
  return 0
}

stop_desktop() {
  if [ -n "$watch_pid" ]; then
    stop_pid "$(cat "$scratch/watch.pid" 2> /dev/null)"
    stop_pid "$watch_pid"
    watch_pid=""
  fi
  stop_pid "$game_pid"
  stop_pid "$wm_pid"
  stop_pid "$xvfb_pid"
  game_pid=""
  wm_pid=""
  xvfb_pid=""
}

new_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-desktop.XXXXXX")
  mkdir -p "$scratch/game"
  cp "$repo/help/KORVA.HLP" "$scratch/game/"
  # The options the game reads at start: the fastest speed, so that the clock does not dawdle.
  local options="$scratch/config/vantrel/registry/Software/MOLTE/Tarn"
  mkdir -p "$options"
  printf 'integer\n0\n' > "$options/Speed.val"
  # fluxbox sets no wallpaper (its helper would put up a window of its own when it cannot).
  mkdir -p "$scratch/.fluxbox"
  printf 'background: none\n' > "$scratch/.fluxbox/overlay"
}

drop_scratch() {
  [ "$keep" = 1 ] && { echo "      (kept $scratch)"; return; }
  rm -rf "$scratch"
}

# start_game [SCALE]: the game in its scratch folder, its errors in game.err.
start_game() {
  local scale=${1:-}
  (
    cd "$scratch/game" || exit 1
    export DISPLAY=$display HOME=$scratch XDG_CONFIG_HOME=$scratch/config
    unset VANTREL_SCALE
    [ -n "$scale" ] && export VANTREL_SCALE=$scale
    exec "$game"
  ) > "$scratch/game.out" 2> "$scratch/game.err" &
  game_pid=$!
}

# A game killed by the watcher stays a zombie until it is waited for: it runs no more.
game_running() {
  local stat
  [ -n "$game_pid" ] && read -r stat 2> /dev/null < "/proc/$game_pid/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# Waits up to `seconds` for the game to end; its exit status is left in `game_status`, 124 when
# it is still running. (It must run in this shell, the game's parent: a subshell cannot wait.)
wait_game_end() {
  local seconds=$1 i
  for i in $(seq $((seconds * 20))); do
    game_running || break
    sleep 0.05
  done
  if game_running; then
    game_status=124
    return
  fi
  wait "$game_pid"
  game_status=$?
  game_pid=""
}

# ---- The game's windows ----

x() { DISPLAY=$display "$@"; }

# Why no main window showed, for the failed check's line: whether the game still runs, the windows
# it made (shown or not, with their map state) and its last errors.
not_shown() {
  local w
  if game_running; then printf 'the game runs;'; else printf 'the game ended;'; fi
  for w in $(x xdotool search --pid "$game_pid" 2> /dev/null); do
    printf ' [%s: %s]' "$(window_name "$w")" "$(x xwininfo -id "$w" 2> /dev/null | sed -n 's/^ *Map State: //p')"
  done
  printf ' %s' "$(tail -n 3 "$scratch/game.err" | tr '\n' ' ')"
}

# The game's windows that show, one id a line.
game_windows() { x xdotool search --onlyvisible --pid "$game_pid" 2> /dev/null; }

window_name() { x xdotool getwindowname "$1" 2> /dev/null; }

# The names of the game's windows that show, for a failed check's line: where the game stood.
showing() {
  local w
  printf 'showing:'
  for w in $(game_windows); do printf ' [%s]' "$(window_name "$w")"; done
}

# wait_window PATTERN SECONDS: the id of a showing game window whose name matches PATTERN.
wait_window() {
  local pattern=$1 seconds=$2 i w
  for i in $(seq $((seconds * 10))); do
    for w in $(game_windows); do
      if [ "$w" != "${main:-}" ] && window_name "$w" | grep -q -- "$pattern"; then
        echo "$w"
        return 0
      fi
    done
    game_running || return 1
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local window=$1 seconds=$2 i
  for i in $(seq $((seconds * 10))); do
    game_windows | grep -qx "$window" || return 0
    sleep 0.1
  done
  return 1
}

# The window's position and client size as shell assignments (X, Y, WIDTH, HEIGHT).
geometry() { x xdotool getwindowgeometry --shell "$1" 2> /dev/null; }

# Keys go where the keyboard focus is: the window is focused first.
press() {
  local window=$1 key=$2
  x xdotool windowfocus --sync "$window" > /dev/null 2>&1 || true
  x xdotool key --clearmodifiers "$key" 2> /dev/null
}

# click_at WINDOW X Y [BUTTON]: a click at (X, Y) of the window's client area in game pixels.
click_at() {
  local window=$1 gx=$2 gy=$3 button=${4:-1}
  x xdotool mousemove --window "$window" $((gx * scale + scale / 2)) $((gy * scale + scale / 2)) click "$button" 2> /dev/null
}

# ---- The checks on one window ----

checked=" "  # the windows whose properties were checked this session

hex() { printf '0x%x' "$1"; }

check_transient() {
  local window=$1 what=$2 owner
  owner=$(x xprop -id "$window" WM_TRANSIENT_FOR 2> /dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  if [ -n "$owner" ] && [ "$((owner))" = "$((main))" ]; then
    report 0 "$what: WM_TRANSIENT_FOR is the main window"
  else
    report 1 "$what: WM_TRANSIENT_FOR is the main window" "${owner:-none}, the main window is $(hex "$main")"
  fi
}

# The Motif hints of a window of fixed size: functions given without resize and maximise, and
# decorations, where given, without the resize handles and the maximise button.
check_fixed_frame() {
  local window=$1 what=$2 line flags functions decorations ok=0
  line=$(x xprop -id "$window" _MOTIF_WM_HINTS 2> /dev/null | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = //p')
  IFS=', ' read -r flags functions decorations _ <<< "$line"
  if [ -z "$line" ]; then
    ok=1
  else
    if (( (flags & 1) == 0 )); then
      ok=1  # no functions hint: every function is allowed
    elif (( functions & 1 )); then
      (( (functions & 2) && (functions & 16) )) || ok=1  # "all but": resize and maximise must be listed
    else
      (( (functions & 2) == 0 && (functions & 16) == 0 )) || ok=1
    fi
    if (( flags & 2 )); then
      if (( decorations & 1 )); then
        (( (decorations & 4) && (decorations & 64) )) || ok=1
      else
        (( (decorations & 4) == 0 && (decorations & 64) == 0 )) || ok=1
      fi
    fi
  fi
  report "$ok" "$what: _MOTIF_WM_HINTS without resize and maximise" "${line:-none}"
  # The size hints: the least and the largest size are one, the window's own.
  local hints min max
  hints=$(x xprop -id "$window" WM_NORMAL_HINTS 2> /dev/null)
  min=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<< "$hints")
  max=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<< "$hints")
  eval "$(geometry "$window")"
  [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "${WIDTH}x$HEIGHT" ]
  report $? "$what: WM_NORMAL_HINTS minimum and maximum are its size" "min ${min:-none}, max ${max:-none}, size ${WIDTH}x$HEIGHT"
  # What the window manager makes of it, where it says. Fullscreen is the window type's (openbox
  # offers it to every normal window and dialogue whatever the hints say): check_size_states_undone
  # sees that it does not hold.
  local actions
  actions=$(x xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2> /dev/null)
  if grep -q '=' <<< "$actions"; then
    if grep -Eq '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<< "$actions"; then
      report 1 "$what: the window manager offers no resize or maximise" \
        "$(grep -Eo '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<< "$actions" | tr '\n' ' ')"
    else
      report 0 "$what: the window manager offers no resize or maximise"
    fi
  fi
}

wm_states() { x xprop -id "$1" _NET_WM_STATE 2> /dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p'; }

# request_size_state WINDOW STATES: asks the window manager, as another program would, to put the
# window in STATES (wmctrl's names, such as fullscreen or maximized_vert,maximized_horz). Returns
# once the window manager has granted it (the window listed in one of the states, or at another
# size), or after two seconds when it was not seen to; `taken` is left 1 when it was.
request_size_state() {
  local window=$1 states=$2 spy before i
  eval "$(geometry "$window")"
  before="${WIDTH}x$HEIGHT"
  spy=$(mktemp "$scratch/spy.XXXXXX")
  x xprop -spy -id "$window" _NET_WM_STATE > "$spy" 2> /dev/null &
  local spy_pid=$!
  sleep 0.2  # the spy starts
  x wmctrl -i -r "$window" -b "add,$states" 2> /dev/null
  taken=0
  for i in $(seq 20); do
    sleep 0.1
    eval "$(geometry "$window")"
    if grep -Eq 'FULLSCREEN|MAXIMIZED' "$spy" || [ "${WIDTH}x$HEIGHT" != "$before" ]; then
      taken=1
      break
    fi
  done
  kill "$spy_pid" 2> /dev/null
  wait "$spy_pid" 2> /dev/null
  rm -f "$spy"
}

# check_size_states_undone WINDOW WHAT: a fixed window asked into fullscreen, then into maximised,
# is taken out again within a few seconds, at its own size.
check_size_states_undone() {
  local window=$1 what=$2 states size state i
  eval "$(geometry "$window")"
  size="${WIDTH}x$HEIGHT"
  for states in fullscreen maximized_vert,maximized_horz; do
    request_size_state "$window" "$states"
    for i in $(seq 50); do
      state=$(wm_states "$window")
      eval "$(geometry "$window")"
      if ! grep -Eq 'FULLSCREEN|MAXIMIZED' <<< "$state" && [ "${WIDTH}x$HEIGHT" = "$size" ]; then
        break
      fi
      sleep 0.1
    done
    ! grep -Eq 'FULLSCREEN|MAXIMIZED' <<< "$state" && [ "${WIDTH}x$HEIGHT" = "$size" ]
    report $? "$what: a $states request is undone ($([ "$taken" = 1 ] && echo granted || echo not granted) by $wm), $size" \
      "state ${state:-none}, size ${WIDTH}x$HEIGHT"
  done
}

# check_info_size_states INFO WHAT: the info window asked into fullscreen or maximised keeps a size
# its layout takes: within its limits and in steps of the scale.
check_info_size_states() {
  local window=$1 what=$2 states state ok i
  for states in fullscreen maximized_vert,maximized_horz; do
    request_size_state "$window" "$states"
    # The size the game puts back once it has seen the window manager's, within five seconds.
    for i in $(seq 50); do
      state=$(wm_states "$window")
      eval "$(geometry "$window")"
      (( WIDTH == 374 * scale && HEIGHT >= 232 * scale && HEIGHT <= 436 * scale && HEIGHT % scale == 0 ))
      ok=$?
      [ "$ok" = 0 ] && break
      sleep 0.1
    done
    report "$ok" "$what: after a $states request ($([ "$taken" = 1 ] && echo granted || echo not granted) by $wm) its size is within its limits" \
      "state ${state:-none}, size ${WIDTH}x$HEIGHT"
    printf '      (the info window then: state %s, size %s, after %s tenths of a second)\n' "${state:-none}" "${WIDTH}x$HEIGHT" "$((i - 1))"
    x wmctrl -i -r "$window" -b "remove,$states" 2> /dev/null
    sleep 0.3
  done
}

check_info_hints() {
  local window=$1 what=$2 hints min max inc want_min want_max
  hints=$(x xprop -id "$window" WM_NORMAL_HINTS 2> /dev/null)
  min=$(sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<< "$hints")
  max=$(sed -n 's/.*program specified maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<< "$hints")
  inc=$(sed -n 's/.*program specified resize increment: \([0-9]*\) by \([0-9]*\).*/\2/p' <<< "$hints")
  want_min="$((374 * scale))x$((232 * scale))"
  want_max="$((374 * scale))x$((436 * scale))"
  [ "$min" = "$want_min" ] && [ "$max" = "$want_max" ]
  report $? "$what: size limits $want_min..$want_max" "min ${min:-none}, max ${max:-none}"
  [ "$inc" = "$scale" ]
  report $? "$what: height steps of $scale" "${inc:-none}"
}

# ---- Within reach ----

# frame_box WINDOW: the window with its frame in root coordinates, left in FX, FY, FW, FH, and the
# client's place in CX, CY, CW, CH. The frame is what the window manager says of it
# (_NET_FRAME_EXTENTS) and the window it put around the client (its ancestor below the root),
# whichever reaches further: i3 says nothing of its frames, and every frame is within reach or not.
frame_box() {
  local window=$1 info top extents l=0 r=0 t=0 b=0
  info=$(x xwininfo -id "$window" 2> /dev/null) || return 1
  CX=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<< "$info")
  CY=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<< "$info")
  CW=$(sed -n 's/^ *Width: *\([0-9]*\).*/\1/p' <<< "$info")
  CH=$(sed -n 's/^ *Height: *\([0-9]*\).*/\1/p' <<< "$info")
  [ -n "$CX" ] && [ -n "$CY" ] && [ -n "$CW" ] && [ -n "$CH" ] || return 1
  extents=$(x xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= //p')
  [ -n "$extents" ] && IFS=', ' read -r l r t b <<< "$extents"
  FX=$((CX - l)) FY=$((CY - t)) FW=$((CW + l + r)) FH=$((CH + t + b))
  top=$(top_level "$window") || return 1
  if [ "$((top))" != "$((window))" ]; then
    info=$(x xwininfo -id "$top" 2> /dev/null) || return 1
    local ax ay aw ah border
    ax=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<< "$info")
    ay=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<< "$info")
    aw=$(sed -n 's/^ *Width: *\([0-9]*\).*/\1/p' <<< "$info")
    ah=$(sed -n 's/^ *Height: *\([0-9]*\).*/\1/p' <<< "$info")
    border=$(sed -n 's/^ *Border width: *\([0-9]*\).*/\1/p' <<< "$info")
    # xwininfo's corner is the border's outer one; the size is inside the border.
    aw=$((aw + 2 * border)) ah=$((ah + 2 * border))
    local right=$((FX + FW > ax + aw ? FX + FW : ax + aw)) bottom=$((FY + FH > ay + ah ? FY + FH : ay + ah))
    FX=$((FX < ax ? FX : ax)) FY=$((FY < ay ? FY : ay))
    FW=$((right - FX)) FH=$((bottom - FY))
  fi
}

# top_level WINDOW: the window's ancestor that is a child of the root (its frame, or the window
# itself where it has none), up the tree until the parent is the root.
top_level() {
  local top=$1 info parent root
  for _ in 1 2 3 4 5 6 7 8; do
    info=$(x xwininfo -children -id "$top" 2> /dev/null) || return 1
    root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<< "$info")
    parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<< "$info")
    [ -z "$parent" ] || [ "$((parent))" = "$((root))" ] || [ "$((parent))" = 0 ] && break
    top=$parent
  done
  echo "$top"
}

# reach_area: the part of the screen a window must lie in, as "X Y W H": the work area of the
# current desktop where the window manager reports one, else the screen less the panels' struts.
reach_area() {
  local area desktop values
  area=$(x xprop -root _NET_WORKAREA 2> /dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p')
  if [ -n "$area" ]; then
    desktop=$(x xprop -root _NET_CURRENT_DESKTOP 2> /dev/null | sed -n 's/.*= //p')
    read -r -a values <<< "${area//,/ }"
    local at=$(( ${desktop:-0} * 4 ))
    [ "${#values[@]}" -ge $((at + 4)) ] || at=0
    echo "${values[*]:at:4}"
  else
    [ -n "$strut_area" ] || strut_area=$(screen_less_struts)
    echo "$strut_area"
  fi
}

strut_area=""  # the screen less the struts, worked out once a session

# screen_less_struts: the screen (one monitor) less the edges that panels keep for themselves, as
# "X Y W H". A panel says so on its own window (_NET_WM_STRUT_PARTIAL, or the older _NET_WM_STRUT):
# the windows looked at are the root's children and the window manager's clients.
screen_less_struts() {
  local sw sh left=0 right=0 top=0 bottom=0 w line values
  read -r sw sh <<< "$(x xwininfo -root | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')"
  for w in $( { x xwininfo -root -children 2> /dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'
                x xprop -root _NET_CLIENT_LIST 2> /dev/null | grep -o '0x[0-9a-f]*'; } | sort -u); do
    line=$(x xprop -id "$w" _NET_WM_STRUT_PARTIAL 2> /dev/null | sed -n 's/^_NET_WM_STRUT_PARTIAL(CARDINAL) = //p')
    [ -n "$line" ] || line=$(x xprop -id "$w" _NET_WM_STRUT 2> /dev/null | sed -n 's/^_NET_WM_STRUT(CARDINAL) = //p')
    [ -n "$line" ] || continue
    read -r -a values <<< "${line//,/ }"
    (( values[0] > left )) && left=${values[0]}
    (( values[1] > right )) && right=${values[1]}
    (( values[2] > top )) && top=${values[2]}
    (( values[3] > bottom )) && bottom=${values[3]}
  done
  echo "$left $top $((sw - left - right)) $((sh - top - bottom))"
}

# The windows' showings, by the window's kind (the main window, whose name changes with the date,
# or the name up to 小窓, or the whole name): how many were within reach, for one line per kind at
# the end of the session.
declare -A reach_ok=()
declare -A reach_failed=()

reach_kind() {
  if [ "$1" = "${main:-}" ]; then
    echo 'the main window'
  else
    window_name "$1" | sed 's/\(小窓\).*/\1/'
  fi
}

# check_reach WINDOW: the window as it shows now, with its frame, lies within the screen and the
# work area. A window manager places a window after it maps, and the game may move it back within
# reach once it is placed: the window is given two seconds to get there. A failure is a line of its
# own at once, with where the window lay.
check_reach() {
  local window=$1 name kind area ax ay aw ah i inside=1
  name=$(window_name "$window")
  kind=$(reach_kind "$window")
  read -r ax ay aw ah <<< "$(reach_area)"
  for i in $(seq 20); do
    frame_box "$window" || return 0  # gone meanwhile: it is no longer shown
    (( FX >= ax && FY >= ay && FX + FW <= ax + aw && FY + FH <= ay + ah ))
    inside=$?
    [ "$inside" = 0 ] && break
    sleep 0.1
  done
  if [ "$inside" = 0 ]; then
    reach_ok[$kind]=$(( ${reach_ok[$kind]:-0} + 1 ))
  else
    reach_failed[$kind]=1
    report 1 "$session: $name lies within reach with its frame" \
      "frame ${FW}x$FH+$FX+$FY (client ${CW}x$CH+$CX+$CY), the area ${aw}x$ah+$ax+$ay"
  fi
}

# report_reach: one line per kind of window that was within reach each time it was looked at (a
# window is looked at when it shows, and again after a fullscreen or maximise was undone).
report_reach() {
  local kind
  for kind in "${!reach_ok[@]}"; do
    [ -n "${reach_failed[$kind]:-}" ] && continue
    report 0 "$session: $kind within reach with its frame each time it was looked at (${reach_ok[$kind]} times)"
  done
  reach_ok=()
  reach_failed=()
}

# check_window WINDOW: the checks that fit the window, once per window and session.
check_window() {
  local window=$1 name
  case $checked in *" $window "*) return ;; esac
  checked="$checked$window "
  name=$(window_name "$window")
  local what="$session: $name"
  check_title "$window" "$what"
  check_transient "$window" "$what"
  case $name in
    情報小窓*) check_info_hints "$window" "$what" ;;
    *) check_fixed_frame "$window" "$what" ;;
  esac
  check_floating "$window" "$what"
}

# A tiling window manager floats the game's windows, at their own size, rather than stretching them
# over a tile: i3 floats a window of fixed size or a transient one by itself, and marks it;
# herbstluftwm floats a window of fixed size or a dialogue's (its rules from Debian), and says so
# when asked.
check_floating() {
  local window=$1 what=$2 floating
  case $wm in
    i3)
      floating=$(x xprop -id "$window" I3_FLOATING_WINDOW 2> /dev/null | sed -n 's/.*= //p')
      [ "$floating" = 1 ]
      report $? "$what: i3 floats it" "I3_FLOATING_WINDOW ${floating:-none}"
      ;;
    herbstluftwm)
      floating=$(x herbstclient attr "clients.$(hex "$window").floating" 2> /dev/null)
      [ "$floating" = true ]
      report $? "$what: herbstluftwm floats it" "floating ${floating:-unknown}"
      ;;
  esac
}

# The title as every window manager reads it: WM_NAME as compound text (the form that older window
# managers, twm among them, decode in the user's locale), reading as _NET_WM_NAME does. A title of
# UTF-8 bytes in a STRING would read as Latin-1 mojibake.
check_title() {
  local window=$1 what=$2 name net
  name=$(LC_ALL=C.UTF-8 x xprop -id "$window" WM_NAME 2> /dev/null)
  net=$(LC_ALL=C.UTF-8 x xprop -id "$window" -notype _NET_WM_NAME 2> /dev/null | sed -n 's/^_NET_WM_NAME = //p')
  [[ $name == 'WM_NAME(COMPOUND_TEXT) = '* ]] && [ "${name#*= }" = "$net" ]
  report $? "$what: WM_NAME as compound text reads as its _NET_WM_NAME" "${name:-none}, _NET_WM_NAME ${net:-none}"
}

# check_modal_on_top MODAL WHAT: while the modal window waits for its answer, 20 clicks on the main
# window (where the modal window does not cover it) leave the modal window above the main window:
# its frame comes before the main window's among the root's children, top first, as xwininfo lists
# them.
check_modal_on_top() {
  local modal=$1 what=$2 spot gx gy i top_modal top_main order at_modal at_main
  frame_box "$modal" || { report 1 "$what: still on top after 20 clicks on the main window" "it is gone"; return; }
  if ! spot=$(uncovered_corner); then
    report 1 "$what: still on top after 20 clicks on the main window" "it covers the main window's corners"
    return
  fi
  read -r gx gy <<< "$spot"
  for i in $(seq 20); do
    x xdotool mousemove --window "$main" "$gx" "$gy" click 1 2> /dev/null
    sleep 0.1
  done
  sleep 0.5
  top_modal=$(hex "$(top_level "$modal")") && top_main=$(hex "$(top_level "$main")")
  order=$(x xwininfo -root -children 2> /dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  at_modal=$(grep -nxi -- "$top_modal" <<< "$order" | cut -d: -f1)
  at_main=$(grep -nxi -- "$top_main" <<< "$order" | cut -d: -f1)
  local viewable
  viewable=$(x xwininfo -id "$modal" 2> /dev/null | sed -n 's/^ *Map State: //p')
  [ -n "$at_modal" ] && [ -n "$at_main" ] && (( at_modal < at_main )) && [ "$viewable" = IsViewable ]
  report $? "$what: still on top after 20 clicks on the main window" \
    "frame $top_modal at ${at_modal:-none}, the main window's $top_main at ${at_main:-none} of the root's children from the top, $viewable"
}

# uncovered_corner: the first of the main window's corners, as "X Y" in screen pixels from its
# client's corner, that the frame frame_box found last leaves uncovered; false when it covers all.
uncovered_corner() {
  local gx gy
  eval "$(geometry "$main")"
  for gx in 4 $((WIDTH - 5)); do
    for gy in 4 $((HEIGHT - 5)); do
      if ! (( X + gx >= FX && X + gx < FX + FW && Y + gy >= FY && Y + gy < FY + FH )); then
        echo "$gx $gy"
        return 0
      fi
    done
  done
  return 1
}

# ---- The ping watcher ----

watch_pid=""

# start_watch: the watcher pings the main window once a second. When the game leaves the pings
# unanswered for 10 seconds it has stopped: gdb writes the game's backtrace of every thread into
# hang.txt, and the game is killed, so that the session's steps end and the next session starts.
start_watch() {
  rm -f "$scratch/hang.txt" "$scratch/watch.out" "$scratch/watch_failed.txt"
  (
    DISPLAY=$display "$pinger" "$main" 10 > "$scratch/watch.out" 2>&1 &
    echo $! > "$scratch/watch.pid"
    wait $!
    watched=$?
    # A watcher that failed (status 4) watched nothing: the check cannot pass on its silence.
    [ $watched = 4 ] && cp "$scratch/watch.out" "$scratch/watch_failed.txt"
    if [ $watched = 3 ]; then
      {
        cat "$scratch/watch.out"
        showing
        echo
        timeout 120 gdb -p "$game_pid" -batch -ex 'thread apply all bt' 2>&1
      } > "$scratch/hang.tmp"
      mv "$scratch/hang.tmp" "$scratch/hang.txt"
      kill -KILL "$game_pid" 2> /dev/null
    fi
  ) &
  watch_pid=$!
}

# finish_watch: once the session's steps are done, the watcher's verdict as a check, and the
# backtrace in the output when the game had stopped.
finish_watch() {
  local i
  [ -n "$watch_pid" ] || return 0
  # A game that still runs may be the one that stopped: the watcher takes up to its 10 seconds to
  # tell.
  if game_running; then
    for i in $(seq 110); do
      kill -0 "$watch_pid" 2> /dev/null || break
      [ -f "$scratch/hang.tmp" ] && break  # it told: the backtrace is being written
      sleep 0.1
    done
  fi
  # The pinger ends by itself once the main window is destroyed; one that still runs (the game
  # answering) is stopped, unless the backtrace is being written, which may take gdb a while.
  [ -f "$scratch/hang.tmp" ] || [ -f "$scratch/hang.txt" ] || stop_pid "$(cat "$scratch/watch.pid" 2> /dev/null)"
  for i in $(seq 1300); do
    kill -0 "$watch_pid" 2> /dev/null || break
    sleep 0.1
  done
  stop_pid "$watch_pid"
  watch_pid=""
  if [ -f "$scratch/hang.txt" ]; then
    report 1 "$session: the game answers the window manager's pings" "$(head -n 2 "$scratch/hang.txt" | tr '\n' ' ')"
    sed 's/^/      | /' "$scratch/hang.txt"
  elif [ -f "$scratch/watch_failed.txt" ]; then
    report 1 "$session: the game answers the window manager's pings" "the watcher failed: $(head -n 1 "$scratch/watch_failed.txt")"
  else
    report 0 "$session: the game answers the window manager's pings"
  fi
}

# ---- Driving the game ----

# The dialogues the game puts up while it plays: each new window is checked, and a dialogue that
# waits for an answer gets Return (its default button: 閉じる, 決 on a question, OK). Returns once
# nothing new has shown for `quiet` tenths of a second, or after `seconds` seconds. ANSWER, the
# function that answers one window (answer_return by default), returns false for a window it
# leaves alone.
answer_dialogues() {
  local quiet=$1 seconds=$2 answer=${3:-answer_return} calm=0 i w answered
  for i in $(seq $((seconds * 10))); do
    game_running || return 1
    answered=0
    for w in $(game_windows); do
      [ "$w" = "$main" ] && continue
      "$answer" "$w" || continue
      dialogues=$((dialogues + 1))
      answered=1
      break
    done
    if [ "$answered" = 1 ]; then
      calm=0
    else
      calm=$((calm + 1))
      [ "$calm" -ge "$quiet" ] && return 0
    fi
    sleep 0.1
  done
  return 0
}

answer_return() {
  local w=$1
  check_window "$w"
  case " $standing " in *" $w "*) return 1 ;; esac
  check_reach "$w"
  press "$w" Return
}

# asks_yes_or_no WINDOW: whether the person window offers 決 and 否, as a question does, rather than
# 閉じる alone, as a notice does. The right edge of 否 (game pixel 232, 119), the outer shade of a
# raised button, is black; a notice has the window's silver there. The window is read until it
# shows one or the other, as a player reads it once its picture shows; one that shows neither
# within three seconds counts as a question, and what follows judges.
asks_yes_or_no() {
  local window=$1 file="$scratch/asked.ppm" i width offset pixel
  for i in $(seq 30); do
    if x "$reader" "$window" 8 > "$file" 2> /dev/null; then
      width=$(sed -n '2{s/ .*//p;q}' "$file")
      # The header: "P6", the size and the largest value, one line each.
      offset=$(( $(head -n 3 "$file" | wc -c) + ((119 * scale + scale / 2) * width + 232 * scale + scale / 2) * 3 ))
      pixel=$(od -An -tu1 -j "$offset" -N 3 "$file" 2> /dev/null | tr -s ' ')
      [ "$pixel" = " 0 0 0" ] && return 0
      [ "$pixel" = " 192 192 192" ] && return 1
    fi
    sleep 0.1
  done
  return 0
}

# open_by_button X Y PATTERN: clicks a window toggle of the user panel until its window shows
# (while the clock still runs the toggles are off, and dialogues may wait); the window's id is
# left in `opened`, empty when it never showed.
open_by_button() {
  local gx=$1 gy=$2 pattern=$3 i
  opened=""
  for i in $(seq 40); do
    click_at "$main" "$gx" "$gy"
    opened=$(wait_window "$pattern" 1) && return 0
    answer_dialogues 3 2
  done
  opened=""
  return 1
}

# Places on the main window (game pixels): the user panel lies at x 441, the command buttons at
# y 273 (59 x 22 each, at x 5, 66 and 127 of the panel), the window toggles below them at y 297.
readonly CMD1_X=475 CMD2_X=536 CMD3_X=597 CMD_Y=284 TOGGLE_Y=307
# The status panel lies at (446, 4): the ruler's portrait at (73..173, 6..126), the headquarters
# grid of 35 x 35 cells 44 px apart from (5, 179); seat 1 holds a general.
readonly PORTRAIT_X=566 PORTRAIT_Y=70 SEAT1_X=512 SEAT1_Y=200
# Warlord 1's portrait on the own-warlord screen: the picture at (8, 8), the portrait at (25, 12).
readonly PORTRAIT1_X=83 PORTRAIT1_Y=80
# The target of the sortie: 豫州 (city 12), a neighbour of warlord 1's camp 許昌 in scenario 1, its
# picture's centre at (540, 513) of the map. A click on the sketch map centres the main map on the
# point; the main map's view is 421 x 405 inside the scroll box, so the point then lies at its
# middle.
readonly TARGET_X=540 TARGET_Y=513 VIEW_MIDDLE_X=212 VIEW_MIDDLE_Y=204

# play_session WM SIZE [SCALE]: one game from the title through the first year and a battle.
play_session() {
  local wm=$1 size=$2 fixed_scale=${3:-}
  session="$wm $size scale ${fixed_scale:-auto}"
  [ "$depth" = 24 ] || session="$session depth $depth"
  checked=" "
  strut_area=""
  standing=""
  dialogues=0
  open_session "$wm" "$size" "$fixed_scale" || return
  local width
  eval "$(geometry "$main")"
  width=$WIDTH
  scale=$((width / 457))  # the title's client is 457 x 337
  if [ -n "$fixed_scale" ]; then
    [ "$scale" = "$fixed_scale" ]
    report $? "$session: the main window is at the scale asked for" "$width px wide"
  else
    check_scale "$size"
  fi
  check_fixed_frame "$main" "$session: the main window"
  check_floating "$main" "$session: the main window"
  check_reach "$main"
  start_watch

  local step
  for step in play_title play_windows play_battle play_year play_close; do
    if ! game_running; then
      report 1 "$session: the game still runs before ${step#play_}" "$(grep -m1 -v 'no sound device' "$scratch/game.err")"
      break
    fi
    "$step"
  done
  wait_game_end 10
  finish_watch
  [ "$game_status" = 124 ] && wait_game_end 1  # killed by the watcher meanwhile
  report_reach
  close_session
}

# open_session WM SIZE [SCALE]: the desktop and the game on it, the main window's id in `main`;
# false, with all stopped again, when either did not come up.
open_session() {
  local wm=$1 size=$2 fixed_scale=${3:-}
  new_scratch
  if ! start_desktop "$wm" "$size"; then
    report 1 "$session: the desktop starts"
    stop_desktop
    drop_scratch
    return 1
  fi
  start_game "$fixed_scale"
  main=""
  main=$(wait_window 'Vantrel' 30)
  report $? "$session: the main window shows" "$(not_shown)"
  if [ -z "$main" ]; then
    stop_desktop
    drop_scratch
    return 1
  fi
}

# close_session: once the game has ended (its status in `game_status`), it ended well and without
# an X error; the desktop stops.
close_session() {
  [ "$game_status" = 0 ]
  report $? "$session: the game ends with status 0" "status $game_status"
  ! grep -q 'X Error' "$scratch/game.err"
  report $? "$session: no X error" "$(grep -m1 -A2 'X Error' "$scratch/game.err" | tr '\n' ' ')"
  stop_desktop
  drop_scratch
}

# The steps of a session, each on the running game.
play_title() {
  # The title menu by keys: Return takes the selected first entry (scenario 1).
  press "$main" Return
  sleep 0.5
  # The own warlord: warlord 1's portrait, then 決定 by Return; the beginner question follows.
  click_at "$main" "$PORTRAIT1_X" "$PORTRAIT1_Y"
  sleep 0.3
  press "$main" Return
  local question
  question=$(wait_window '人物小窓' 10)
  report $? "$session: the own warlord by mouse and key, the beginner question shows"
  # A modal person window asked into fullscreen and maximised while it waits for its answer.
  if [ -n "$question" ]; then
    check_window "$question"
    check_reach "$question"
    check_modal_on_top "$question" "$session: the beginner question"
    check_size_states_undone "$question" "$session: the beginner question"
  fi
  # The beginner question, the greeting and the first year's dialogues, up to the prompt.
  answer_dialogues 30 120
  report $? "$session: the dialogues up to the first prompt answered ($dialogues)"
}

play_windows() {
  # The main window during play asked into fullscreen and maximised.
  check_size_states_undone "$main" "$session: the main window"
  check_reach "$main"
  # 情報: the modal info window; Escape closes it.
  local info
  open_by_button "$CMD1_X" "$TOGGLE_Y" '情報小窓'
  report $? "$session: 情報 opens the info window"
  info=$opened
  if [ -n "$info" ]; then
    check_window "$info"
    check_reach "$info"
    check_modal_on_top "$info" "$session: the info window"
    check_info_size_states "$info" "$session: the info window"
    press "$info" Escape
    wait_gone "$info" 5
    report $? "$session: Escape closes the info window"
  fi
  # 群雄 and 略図: windows that stay beside the main window until their toggle is clicked again.
  local warlords sketch
  open_by_button "$CMD2_X" "$TOGGLE_Y" '群雄小窓'
  report $? "$session: 群雄 opens the warlord window"
  warlords=$opened
  [ -n "$warlords" ] && { standing="$standing $warlords"; check_window "$warlords"; check_reach "$warlords"; }
  open_by_button "$CMD3_X" "$TOGGLE_Y" '略図小窓'
  report $? "$session: 略図 opens the sketch map"
  sketch=$opened
  [ -n "$sketch" ] && { standing="$standing $sketch"; check_window "$sketch"; check_reach "$sketch"; }
  # A click on the sketch map centres the main map on the sortie's target; both windows close.
  if [ -n "$sketch" ]; then
    local percent
    percent=$(window_name "$sketch" | sed -n 's/.*(\([0-9]*\)%).*/\1/p')
    click_at "$sketch" $((TARGET_X * ${percent:-20} / 100)) $((TARGET_Y * ${percent:-20} / 100))
    sleep 0.3
    click_at "$main" "$CMD3_X" "$TOGGLE_Y"
    wait_gone "$sketch" 5
    report $? "$session: 略図 closes the sketch map"
  fi
  if [ -n "$warlords" ]; then
    click_at "$main" "$CMD2_X" "$TOGGLE_Y"
    wait_gone "$warlords" 5
    report $? "$session: 群雄 closes the warlord window"
  fi
  standing=""

  # The help menu: a right click on the ruler's portrait, Down and Return take its first item.
  click_at "$main" "$PORTRAIT_X" "$PORTRAIT_Y" 3
  sleep 0.3
  press "$main" Down
  press "$main" Return
  local help
  help=$(wait_window 'ヘルプ' 10)
  report $? "$session: the help menu by keys opens the help"
  if [ -n "$help" ]; then
    check_window "$help"
    check_reach "$help"
    check_size_states_undone "$help" "$session: the help window"
    press "$help" Escape
    wait_gone "$help" 5
    report $? "$session: Escape closes the help"
  fi
  # 政治 offers 中止, which Escape takes.
  click_at "$main" "$CMD1_X" "$CMD_Y"
  sleep 0.3
  press "$main" Escape
  sleep 0.3
}

play_battle() {
  # A battle: 軍事, 出兵, the target on the map, its question by Return, the troops by Return on the
  # choice panel, 先鋒任命 with seat 1, 出陣 and its question by Return. A camp that a flood holds
  # (a seasonal phase may come before the player's first turn) cannot march: the aide says so, with
  # 閉じる alone, and the session plays on without a battle.
  click_at "$main" "$CMD2_X" "$CMD_Y"
  sleep 0.3
  click_at "$main" "$CMD2_X" "$CMD_Y"
  sleep 0.3
  click_at "$main" "$VIEW_MIDDLE_X" "$VIEW_MIDDLE_Y"
  local sortie
  sortie=$(wait_window '人物小窓' 10)
  report $? "$session: 軍事, 出兵 and the target on the map ask for the sortie or say why not" "$(showing)"
  if [ -n "$sortie" ] && ! asks_yes_or_no "$sortie"; then
    report 0 "$session: the sortie refused by the aide's notice, as from a camp a flood holds; no battle this session"
    answer_dialogues 10 20
    return
  fi
  answer_dialogues 10 20
  press "$main" Return
  sleep 0.3
  click_at "$main" "$CMD1_X" "$CMD_Y"
  sleep 0.3
  click_at "$main" "$SEAT1_X" "$SEAT1_Y"
  answer_dialogues 5 10
  click_at "$main" "$CMD3_X" "$CMD_Y"
  sortie=$(wait_window '人物小窓' 10)
  report $? "$session: the troops by Return, the vanguard and 出陣 ask to march" "$(showing)"
  # The battle: 侵攻, 戦闘, then 総退却; each order plays its scenes and dialogues.
  answer_dialogues 20 60
  local order
  for order in "$CMD2_X" "$CMD1_X" "$CMD3_X"; do
    click_at "$main" "$order" "$CMD_Y"
    answer_dialogues 20 60
  done
  report $? "$session: the battle fought and left ($dialogues dialogues so far)"
}

play_year() {
  # The rest of the first year: each prompt ends with 完了 until the clock reaches 194. Whatever the
  # computer warlords bring on the way is answered as a patient player would: Return on the
  # dialogues and on a choice panel, seat 1 as the vanguard of a defence, Escape on a menu.
  local i
  for i in $(seq 60); do
    window_name "$main" | grep -q '194年' && break
    press "$main" Return
    click_at "$main" "$CMD1_X" "$CMD_Y"
    click_at "$main" "$SEAT1_X" "$SEAT1_Y"
    press "$main" Escape
    click_at "$main" "$CMD3_X" "$CMD_Y"
    answer_dialogues 20 60
    game_running || break
  done
  window_name "$main" | grep -q '194年'
  report $? "$session: the first year played to its end ($dialogues dialogues)"
  check_title "$main" "$session: the main window"
}

play_close() {
  # The main window closes by the window manager's close key; the game asks first.
  x xdotool windowfocus --sync "$main" > /dev/null 2>&1
  wm_close_key "$main"
  local ask
  if ask=$(wait_window 'Vantrel' 5); then
    check_window "$ask"
    check_reach "$ask"
    press "$ask" Return
  fi
}

# ---- The focus walk ----

# Where the keyboard is: after each kind of window closes the game must give the keyboard back to
# the window the player returns to, itself, and a window it shows must take the keyboard; the keys
# in the walk go where the X focus is (no window is focused first, as `press` does), so a key that
# goes nowhere shows. The results are counted per check and told once per session, each miss at
# once with what the window manager did.
declare -A walk_tries=()
declare -A walk_misses=()
walk_order=()

# walk_check WHAT STATUS [DETAIL]: one try of a walk check, a miss when STATUS is not 0.
walk_check() {
  local what=$1 status=$2 detail=${3:-}
  [ -n "${walk_tries[$what]:-}" ] || walk_order+=("$what")
  walk_tries[$what]=$(( ${walk_tries[$what]:-0} + 1 ))
  if [ "$status" != 0 ]; then
    walk_misses[$what]=$(( ${walk_misses[$what]:-0} + 1 ))
    printf '      miss %s: %s%s\n' "${walk_tries[$what]}" "$what" "${detail:+ ($detail)}"
  fi
}

walk_report() {
  local what
  for what in "${walk_order[@]}"; do
    report "$(( ${walk_misses[$what]:-0} > 0 ))" "$session: $what" \
      "${walk_misses[$what]:-0} of ${walk_tries[$what]} missed"
    [ "${walk_misses[$what]:-0}" = 0 ] && printf '      (%s times)\n' "${walk_tries[$what]}"
  done
  walk_tries=()
  walk_misses=()
  walk_order=()
}

# The X input focus (the window itself, not the client xdotool would look for above it) and the
# window manager's _NET_ACTIVE_WINDOW, as hex ids; "none" for no window (None, PointerRoot).
focus_window() {
  local id
  id=$(x xdotool getwindowfocus -f 2> /dev/null)
  if [ -n "$id" ] && (( id > 1 )); then hex "$id"; else echo none; fi
}
active_window() {
  local id
  id=$(x xprop -root _NET_ACTIVE_WINDOW 2> /dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  if [ -n "$id" ] && (( id != 0 )); then hex "$id"; else echo none; fi
}

# in_window FOCUS WINDOW: whether the focus window is WINDOW or lies inside it, so that the keys
# reach it.
in_window() {
  local at=$1 window=$2 parent
  for _ in 1 2 3 4 5 6; do
    [ "$at" != none ] || return 1
    [ "$((at))" = "$((window))" ] && return 0
    parent=$(x xwininfo -children -id "$at" 2> /dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] && [ "$((parent))" != 0 ] || return 1
    at=$parent
  done
  return 1
}

# Whether the window manager keeps _NET_ACTIVE_WINDOW (twm does not follow the desktop hints).
keeps_active() { [ "$wm" != twm ]; }

# The focus as a failed try tells it: the focus window and the active one, with the game windows'
# names, and which window of the game shows.
focus_said() {
  local f a
  f=$(focus_window)
  a=$(active_window)
  printf 'X focus %s' "$f"
  [ "$f" != none ] && printf ' [%s]' "$(window_name "$f" || echo "not a client: $(window_name "$(top_level "$f")")")"
  keeps_active && printf ', _NET_ACTIVE_WINDOW %s%s' "$a" "$([ "$a" != none ] && printf ' [%s]' "$(window_name "$a")")"
  printf ', the main window %s; %s' "$(hex "$main")" "$(showing)"
}

# focus_in WINDOW: waits up to a second and a half for the keyboard to be in WINDOW (and the window
# manager to say it is active, where it keeps that); leaves `in_focus` and `in_active` 0 when they
# were.
focus_in() {
  local window=$1 i
  for i in $(seq 30); do
    in_window "$(focus_window)" "$window"
    in_focus=$?
    in_active=0
    if keeps_active; then
      [ "$(active_window)" != none ] && [ "$(( $(active_window) ))" = "$((window))" ]
      in_active=$?
    fi
    [ "$in_focus" = 0 ] && [ "$in_active" = 0 ] && return 0
    sleep 0.05
  done
  return 1
}

# expect_focus WINDOW WHEN: the checks that the keyboard is in WINDOW, WHEN being "KIND shows" or
# "after KIND closes".
expect_focus() {
  local window=$1 when=$2 whose
  [ "$window" = "$main" ] && whose='the main window' || whose='it'
  focus_in "$window"
  local said=""
  [ "$in_focus" = 0 ] && [ "$in_active" = 0 ] || said=$(focus_said)
  walk_check "$when: $whose has the keyboard focus" "$in_focus" "$said"
  keeps_active && walk_check "$when: $whose is _NET_ACTIVE_WINDOW" "$in_active" "$said"
}

# picture_sum WINDOW: a checksum of what the window shows, empty when it cannot be read.
picture_sum() { x "$reader" "$1" 8 2> /dev/null | cksum; }

# still_picture WINDOW: the checksum once two reads a tenth of a second apart agree (a window just
# shown may still be drawing), or the last one read after two seconds.
still_picture() {
  local last now i
  last=$(picture_sum "$1")
  for i in $(seq 20); do
    sleep 0.1
    now=$(picture_sum "$1")
    [ "$now" = "$last" ] && break
    last=$now
  done
  echo "$now"
}

# gone_or_changed WINDOW BEFORE SECONDS: whether the window hides within SECONDS, or shows another
# picture than the checksum BEFORE: the game shows the next line in the same person window, at
# times so soon after the last that the window is never seen hidden.
gone_or_changed() {
  local window=$1 before=$2 seconds=$3 i
  for i in $(seq $((seconds * 5))); do
    game_windows | grep -qx "$window" || return 0
    [ "$(picture_sum "$window")" != "$before" ] && return 0
    sleep 0.2
  done
  return 1
}

# key_closes WINDOW KEY WHAT: KEY, sent where the keyboard is, closes the window (or puts the next
# line in its place); when it does not, the window is focused and given KEY again, so that the walk
# goes on.
key_closes() {
  local window=$1 key=$2 what=$3 said="" before
  before=$(still_picture "$window")
  x xdotool key --clearmodifiers "$key" 2> /dev/null
  gone_or_changed "$window" "$before" 3
  local status=$?
  [ "$status" = 0 ] || said=$(focus_said)
  walk_check "$key reaches $what and closes it" "$status" "$said"
  if [ "$status" != 0 ]; then
    press "$window" "$key"
    gone_or_changed "$window" "$before" 3
  fi
}

# wm_close_key: the window manager's close key, to the window with the keyboard (herbstluftwm's is
# Alt+Shift+C; twm has none, but a menu entry that sends what the closer sends, to WINDOW).
wm_close_key() {
  local window=$1
  case $wm in
    twm) x "$closer" "$window" ;;
    herbstluftwm) x xdotool key --clearmodifiers alt+shift+c 2> /dev/null ;;
    *) x xdotool key --clearmodifiers alt+F4 2> /dev/null ;;
  esac
}

# after_close WHAT: once a window of kind WHAT has closed, the main window has the keyboard and the
# next key reaches the game: F1, the help key, opens the help, which has the keyboard; Escape
# closes it and the keyboard is back in the main window.
after_close() {
  local what=$1 help said=""
  expect_focus "$main" "after $what closes"
  x xdotool key --clearmodifiers F1 2> /dev/null
  help=$(wait_window 'ヘルプ' 5)
  local status=$?
  [ "$status" = 0 ] || said=$(focus_said)
  walk_check "after $what closes, F1 opens the help" "$status" "$said"
  if [ -z "$help" ]; then
    press "$main" F1
    help=$(wait_window 'ヘルプ' 5) || return
  fi
  expect_focus "$help" "the help shows"
  key_closes "$help" Escape 'the help'
  expect_focus "$main" 'after the help closes'
}

# answer_walked WINDOW: a dialogue of the game's own, answered in the walk: it has the keyboard
# when it shows, Return where the keyboard is answers it, and then the keyboard is in a window of
# the game, the main one or the next dialogue.
answer_walked() {
  local w=$1 kind next j said="" at
  kind=$(dialogue_kind "$w")
  expect_focus "$w" "$kind shows"
  key_closes "$w" Return "$kind"
  for j in $(seq 30); do
    next=$(game_windows | grep -vx "$main" | head -n 1)
    at=$(focus_window)
    in_window "$at" "${next:-$main}" && break
    sleep 0.05
  done
  in_window "$at" "${next:-$main}" || said="X focus $at while ${next:-only the main window} showed; then $(focus_said)"
  walk_check "after $kind closes, the keyboard is in the game's window that shows" "$([ -z "$said" ]; echo $?)" "$said"
}

# dialogue_kind WINDOW: what the walk calls the window: a person window's question or line, or
# the name up to 小窓.
dialogue_kind() {
  local name
  name=$(window_name "$1")
  case $name in
    人物小窓*) if asks_yes_or_no "$1"; then echo "a person window's question"; else echo "a person window's line"; fi ;;
    *) echo "${name%%小窓*}小窓" ;;
  esac
}

# walk_modal OPEN WHAT PATTERN KEY: a click that shows a modal window (OPEN: "X Y [BUTTON]" on the
# main window), the window has the keyboard, KEY closes it, then after_close.
walk_modal() {
  local open=$1 what=$2 pattern=$3 key=$4 window
  # shellcheck disable=SC2086
  click_at "$main" $open
  window=$(wait_window "$pattern" 5)
  walk_check "a click shows $what" $? "$(showing)"
  [ -n "$window" ] || return
  expect_focus "$window" "$what shows"
  click_beside "$window" "$what"
  key_closes "$window" "$key" "$what"
  after_close "$what"
}

# click_beside MODAL WHAT: a click on the main window beside the modal window, as a player clicks
# the window the question stands over, leaves the keyboard in the modal window.
click_beside() {
  local modal=$1 what=$2 spot gx gy
  frame_box "$modal" && spot=$(uncovered_corner) || return 0
  read -r gx gy <<< "$spot"
  x xdotool mousemove --window "$main" "$gx" "$gy" click 1 2> /dev/null
  sleep 0.2
  expect_focus "$modal" "a click on the main window while $what waits"
}

# walk_standing X WHAT PATTERN: a toggle of the user panel shows a window that stays beside the main
# window; it has the keyboard; the window manager's close key closes it (its toggle when the
# keyboard is elsewhere, so that the walk goes on), then after_close.
walk_standing() {
  local toggle_x=$1 what=$2 pattern=$3 window
  open_by_button "$toggle_x" "$TOGGLE_Y" "$pattern"
  window=$opened
  walk_check "its toggle shows $what" "$([ -n "$window" ]; echo $?)" "$(showing)"
  [ -n "$window" ] || return
  expect_focus "$window" "$what shows"
  if [ "$pattern" = '略図小窓' ]; then
    # The sortie's target in the middle of the main map, for the question later.
    local percent
    percent=$(window_name "$window" | sed -n 's/.*(\([0-9]*\)%).*/\1/p')
    click_at "$window" $((TARGET_X * ${percent:-20} / 100)) $((TARGET_Y * ${percent:-20} / 100))
    sleep 0.3
  fi
  local said="" status
  in_window "$(focus_window)" "$window" && wm_close_key "$window"
  wait_gone "$window" 3
  status=$?
  [ "$status" = 0 ] || said=$(focus_said)
  walk_check "the window manager's close key closes $what" "$status" "$said"
  if [ "$status" != 0 ]; then
    click_at "$main" "$toggle_x" "$TOGGLE_Y"
    wait_gone "$window" 3
  fi
  # The click on the sketch map left the pointer where the map was, beside the main window.
  [ "$wm" = twm ] && x xdotool mousemove --window "$main" "$((CMD3_X * scale))" "$((TOGGLE_Y * scale))" 2> /dev/null
  after_close "$what"
}

# choose_target: 軍事 and 出兵, and the main map waits for the sortie's target.
choose_target() {
  click_at "$main" "$CMD2_X" "$CMD_Y"
  sleep 0.3
  click_at "$main" "$CMD2_X" "$CMD_Y"
  sleep 0.3
}

# walk_question: the target on the main map asks the sortie; Escape answers 否 and the map waits for
# a target again. From a camp that a flood holds the aide's line says why not, and the walk counts
# a line; the prompt is back, and 軍事 and 出兵 are chosen again.
walk_question() {
  local window kind
  click_at "$main" "$VIEW_MIDDLE_X" "$VIEW_MIDDLE_Y"
  window=$(wait_window '人物小窓' 5)
  walk_check "the target on the map asks the sortie or says why not" $? "$(showing)"
  [ -n "$window" ] || return
  kind=$(dialogue_kind "$window")
  expect_focus "$window" "$kind shows"
  click_beside "$window" "$kind"
  key_closes "$window" Escape "$kind"
  answer_dialogues 3 10 answer_walked
  after_close "$kind"
  [ "$kind" = "a person window's question" ] || choose_target
}

# walk_close_question: the window manager's close key on the main window asks whether to end the
# game; Escape answers no.
walk_close_question() {
  local ask
  wm_close_key "$main"
  ask=$(wait_window 'Vantrel' 5)
  walk_check "the close key on the main window asks first" $? "$(focus_said)"
  [ -n "$ask" ] || return
  expect_focus "$ask" 'the close question shows'
  click_beside "$ask" 'the close question'
  key_closes "$ask" Escape 'the close question'
  after_close 'the close question'
}

# walk_session WM SIZE TIMES: a game from the title to the first prompt, its dialogues walked, then
# TIMES rounds of each kind of window, and the close question answered yes.
walk_session() {
  local wm=$1 size=$2 times=$3 i
  session="$wm $size focus walk"
  dialogues=0
  open_session "$wm" "$size" || return
  eval "$(geometry "$main")"
  scale=$((WIDTH / 457))
  # twm gives the keyboard to the window under the pointer: the pointer starts on the main window's
  # title bar, and the walk's clicks leave it on the main window.
  [ "$wm" = twm ] && x xdotool mousemove --window "$main" $((WIDTH / 2)) 2 2> /dev/null
  expect_focus "$main" 'the main window shows'
  # The title menu by Return, warlord 1 and 決定 by Return: the beginner question and the first
  # dialogues follow.
  sleep 0.5
  x xdotool key --clearmodifiers Return 2> /dev/null
  sleep 0.5
  click_at "$main" "$PORTRAIT1_X" "$PORTRAIT1_Y"
  sleep 0.3
  x xdotool key --clearmodifiers Return 2> /dev/null
  wait_window '人物小窓' 10 > /dev/null || { press "$main" Return; wait_window '人物小窓' 10 > /dev/null; }
  walk_check 'the own warlord by mouse and key, the beginner question shows' $? "$(showing)"
  answer_dialogues 30 120 answer_walked
  after_close 'the first dialogues'
  for i in $(seq "$times"); do
    game_running || break
    walk_modal "$SEAT1_X $SEAT1_Y 3" "a person window's line" '人物小窓' Escape
    walk_modal "$CMD1_X $TOGGLE_Y" '情報' '情報小窓' Escape
    walk_standing "$CMD2_X" '群雄' '群雄小窓'
    walk_standing "$CMD3_X" '略図' '略図小窓'
  done
  choose_target
  for i in $(seq "$times"); do
    game_running || break
    walk_question
  done
  # Escape takes 中止 and the prompt comes back.
  x xdotool key --clearmodifiers Escape 2> /dev/null
  answer_dialogues 5 10 answer_walked
  for i in $(seq "$times"); do
    game_running || break
    walk_close_question
  done
  walk_report
  # The end: the close question answered yes.
  x xdotool windowfocus --sync "$main" > /dev/null 2>&1
  wm_close_key "$main"
  local ask
  ask=$(wait_window 'Vantrel' 5) && press "$ask" Return
  wait_game_end 10
  close_session
}

# The scale the game chose: the main window with its frame fits the work area (the screen where
# none is reported) at that factor, and would not at the next one.
check_scale() {
  local wx wy ww wh l=0 r=0 t=0 b=0
  read -r wx wy ww wh <<< "$(reach_area)"
  if frame_box "$main"; then
    l=$((CX - FX)) r=$((FX + FW - CX - CW)) t=$((CY - FY)) b=$((FY + FH - CY - CH))
  fi
  local fits next
  fits=$(( 632 * scale + l + r <= ww && 425 * scale + t + b <= wh ))
  next=$(( 632 * (scale + 1) + l + r <= ww && 425 * (scale + 1) + t + b <= wh ))
  [ "$fits" = 1 ] && [ "$next" = 0 ]
  report $? "$session: scale $scale is the largest at which the main window fits the work area" \
    "work area ${ww}x${wh}, frame $l,$r,$t,$b"
}

# lose_display WM: the X server killed at a random moment of the game's first five seconds.
lose_display() {
  local wm=$1 delay status
  session="$wm display lost"
  new_scratch
  if ! start_desktop "$wm" 1920x1080; then
    report 1 "$session: the desktop starts"
    stop_desktop
    drop_scratch
    return
  fi
  delay=$((RANDOM % 5000))
  start_game
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2> /dev/null
  xvfb_pid=""
  # A killed server leaves its lock and socket behind.
  rm -f "/tmp/.X${display#:}-lock" "/tmp/.X11-unix/X${display#:}"
  wait_game_end 10
  status=$game_status
  local line="vantrel: the connection to the display was lost; the game ends"
  if grep -qx "$line" "$scratch/game.err" && [ "$status" = 1 ]; then
    report 0 "$session after ${delay} ms: the clear line and status 1"
  elif grep -q "no graphical display was found" "$scratch/game.err" && [ "$status" = 1 ]; then
    # Killed before the game reached it: there was no display to lose, and the game says so.
    report 0 "$session after ${delay} ms, before the game reached the display: it says so, status 1"
  else
    report 1 "$session after ${delay} ms: the clear line and status 1" \
      "status $status, said: $(head -c 300 "$scratch/game.err" | tr '\n' ' ')"
  fi
  stop_desktop
  drop_scratch
}

# ---- Display depths ----

# title_readback DEPTH FILE: the game on a bare display of that depth at scale 1, its title screen
# read back (8 bits a channel) into FILE once it has held still for a second; false when no main
# window showed or it could not be read.
title_readback() {
  local screen_depth=$1 file=$2 window i last="" now
  start_desktop none 1920x1080 "$screen_depth" || return 1
  start_game 1
  main=""
  window=$(wait_window 'Vantrel' 30) || return 1
  for i in $(seq 40); do
    sleep 0.5
    x "$reader" "$window" 8 > "$file.new" 2> "$scratch/reader.err" || continue
    now=$(cksum < "$file.new")
    if [ "$now" = "$last" ]; then
      mv "$file.new" "$file"
      return 0
    fi
    last=$now
  done
  return 1
}

# compare_depths: the title screen on a 30-bit display, read back, is the one a 24-bit display
# shows.
compare_depths() {
  local status differing
  session="depth 30"
  new_scratch
  if title_readback 24 "$scratch/title-24.ppm"; then
    stop_desktop
    if title_readback 30 "$scratch/title-30.ppm"; then
      differing=$(cmp -l "$scratch/title-24.ppm" "$scratch/title-30.ppm" 2> /dev/null | wc -l)
      cmp -s "$scratch/title-24.ppm" "$scratch/title-30.ppm"
      report $? "$session: the title screen read back shows the pixels of depth 24" \
        "$differing bytes differ, $(head -c 200 "$scratch/game.err" | tr '\n' ' ')"
    else
      report 1 "$session: the title screen shows and holds still" \
        "$(cat "$scratch/reader.err" 2> /dev/null) $(head -c 200 "$scratch/game.err" | tr '\n' ' ')"
    fi
  else
    report 1 "depth 24: the title screen shows and holds still" "$(head -c 200 "$scratch/game.err" | tr '\n' ' ')"
  fi
  stop_desktop
  drop_scratch
}

# refuse_depth_8: on an 8-bit display (pseudo-colour, with no room for the game's colours) the game
# ends at once with one line saying why, and status 1: never a window of one colour.
refuse_depth_8() {
  local lines
  session="depth 8"
  new_scratch
  start_desktop none 1920x1080 8
  start_game
  wait_game_end 15
  lines=$(grep -cv 'no sound device' "$scratch/game.err")
  [ "$game_status" = 1 ] && [ "$lines" = 1 ]
  report $? "$session: the game ends with one line and status 1" \
    "status $game_status, $lines lines: $(head -c 200 "$scratch/game.err" | tr '\n' ' ')"
  stop_desktop
  drop_scratch
}

cleanup() { stop_desktop; }
trap cleanup EXIT

if [ "$focus_walk" = 1 ]; then
  for wm in "${wms[@]}"; do
    for size in "${sizes[@]}"; do walk_session "$wm" "$size" "${walk_times:-20}"; done
  done
  echo "desktop-test: $checks checks, $failures failed, $((SECONDS - started)) s"
  [ "$failures" = 0 ]
  exit
fi
for wm in "${wms[@]}"; do
  for size in "${sizes[@]}"; do
    walk_session "$wm" "$size" "${walk_times:-2}"
    for run in $(seq "$runs"); do
      if [ "$run" = 1 ]; then
        play_session "$wm" "$size"
      else
        play_session "$wm" "$size" 2
      fi
    done
  done
  for run in $(seq "$losses"); do lose_display "$wm"; done
done
for run in $(seq "$depth_runs"); do
  compare_depths
  refuse_depth_8
done

echo "desktop-test: $checks checks, $failures failed, $((SECONDS - started)) s"
[ "$failures" = 0 ]
