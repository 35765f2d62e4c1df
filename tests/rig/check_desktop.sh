#!/usr/bin/env bash
# What a test program finds on the desktop it asked for (scripts/with-desktop):
# that window manager, a compositing manager exactly when asked for, and
# PulseAudio with the null sink "virt" as the default output.
#   check_desktop.sh [own-network]
set -uo pipefail
desktop=$REKORA_DESKTOP
wm=${desktop%+*}
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/testenv"
fail() { echo "FAIL: $*"; exit 1; }

check=$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*') || fail "no window manager on $DISPLAY"
name=$(xprop -id "$check" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
case "$wm" in
    jwm) expected=JWM ;;
    openbox) expected=Openbox ;;
    metacity) expected=Metacity ;;
esac
[ "$name" = "$expected" ] || fail "window manager '$name', asked for $expected"

if [[ $desktop == *+xcompmgr ]]; then
    testenv_compositing || fail "no compositing manager"
elif [ "$wm" != metacity ]; then
    # metacity holds the compositing selection even with its "none" compositor.
    ! testenv_compositing || fail "a compositing manager that was not asked for"
fi

[ "$(pactl get-default-sink)" = virt ] || fail "default output '$(pactl get-default-sink)', not virt"

if [ "${1:-}" = own-network ]; then
    links=$(ip -o link show | awk -F': ' '{print $2}' | tr '\n' ' ')
    [ "$links" = "lo " ] || fail "network links: $links"
fi
echo "PASS: $desktop on $DISPLAY"
