# Bad input gets one clear line on standard error, a non-zero exit, and
# leaves the stores as they were.
source "$(dirname "$0")/common.bash"

set +e
err=$(sim "$WORK/a" $'wait 0.5\nfly away\nquit' 2>&1 >/dev/null); rc=$?
set -e
[ $rc -ne 0 ] || fail "an unknown line must fail the run"
expect "$err" "slicemint sim: line 2: unknown command 'fly'" "unknown line"
[ ! -e "$WORK/a/progress.db" ] || fail "a script that does not parse must not touch the stores"

set +e
err=$(sim "$WORK/b" $'wait 0.5\nclick no.such.button' 2>&1 >/dev/null); rc=$?
set -e
[ $rc -ne 0 ] || fail "a click on a missing element must fail"
case "$err" in *"line 2:"*no.such.button*) ;; *) fail "click message should name line and element: $err" ;; esac

set +e
err=$("$SLICEMINT" sim --data "$WORK/c" --remote-config "$WORK/none.json" --script /dev/null 2>&1); rc=$?
set -e
[ $rc -ne 0 ] || fail "an unreadable remote config must fail"
case "$err" in *"cannot read remote config"*) ;; *) fail "remote config message: $err" ;; esac

set +e
"$SLICEMINT" frobnicate >/dev/null 2>&1; rc=$?
set -e
[ $rc -ne 0 ] || fail "an unknown subcommand must fail"
echo "bad input: ok"
