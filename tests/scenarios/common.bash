# Shared by the scenario scripts: run as `bash scenario.sh SLICEMINT SCENARIOS_DIR`.
set -euo pipefail
SLICEMINT=$1
HERE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# sim DATA_DIR SCRIPT_TEXT [extra args]: runs a script given as text.
sim() {
  local data=$1 script=$2
  shift 2
  printf '%s\n' "$script" | "$SLICEMINT" sim --data "$data" --seed 7 --script - "$@"
}

# json FILE EXPR: prints a Python expression over the parsed file as `d`.
json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print($2)" "$1"; }

# expect ACTUAL EXPECTED MESSAGE
expect() { [ "$1" == "$2" ] || fail "$3: expected '$2', got '$1'"; }

# refused MESSAGE COMMAND [ARGS...]: `slicemint COMMAND ARGS` must exit 2
# with MESSAGE in what it says on stderr (left in $err).
refused() {
  local message=$1
  shift
  set +e
  err=$("$SLICEMINT" "$@" 2>&1 >/dev/null)
  local rc=$?
  set -e
  [ $rc -eq 2 ] || fail "$* must be refused (rc $rc)"
  case "$err" in *"$message"*) ;; *) fail "$*: $err" ;; esac
}
