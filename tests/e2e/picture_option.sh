# Sourced first by a test that can also write its picture: takes "--picture FILE.png" off the
# front of the script's arguments into TUMBIX_E2E_PICTURE (an absolute path).
if [ "${1:-}" = "--picture" ]; then
  if [ $# -lt 2 ]; then
    echo "usage: $(basename "$0") [--picture FILE.png] PATH/TO/tumbix" >&2
    exit 2
  fi
  # Kept in the environment through the script's start inside a display of its own.
  TUMBIX_E2E_PICTURE=$(realpath -m "$2")
  export TUMBIX_E2E_PICTURE
  shift 2
fi
