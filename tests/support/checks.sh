# Checks that go on after a failure, for the shell tests, sourced: fail WHAT counts and tells,
# check WHAT COMMAND... runs the command and fails WHAT when it fails, and all_passed NAME ends
# the script with its verdict. A test may set check_label for a word in front of each failure.
# need_programs PROGRAM... ends the test as skipped (status 77) unless every program is installed.
failures=0
check_label=
fail() { echo "FAILED${check_label:+ ($check_label)}: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }
all_passed() {
  [ "$failures" -eq 0 ] && echo "$1: every check passed"
  exit $((failures > 0))
}
need_programs() {
  local missing=() program
  for program in "$@"; do command -v "$program" >/dev/null 2>&1 || missing+=("$program"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  local list
  list=$(IFS=,; echo "${missing[*]}")
  echo "SKIPPED: not installed: ${list//,/, } (bash tools/install-deps test installs every tool the tests run)"
  exit 77
}
