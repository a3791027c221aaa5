# Sourced by the scripts that build: kv_build runs `cmake --build` with as many jobs as there are
# processors, or as fit the memory free, whichever is fewer, and names an out-of-memory kill plainly.
#
#   kv_build SCRIPT MB_PER_JOB BUILD_DIR [cmake --build options...]
#
# SCRIPT names the caller in its messages; MB_PER_JOB is what one compiler of that build may take at
# its peak. KV_JOBS=N sets the jobs outright. The build's output goes to the standard error; the
# status is the build's.

kv_build_jobs() {
  local script=$1 per_job_mb=$2
  if [ -n "${KV_JOBS:-}" ]; then
    if ! [[ "$KV_JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "$script: KV_JOBS must be a whole number above 0 (got \"$KV_JOBS\")" >&2
      return 2
    fi
    echo "$KV_JOBS"
    return 0
  fi
  local processors available_kb available_mb fit
  processors=$(nproc)
  available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
  if [ -z "$available_kb" ]; then
    echo "$processors"
    return 0
  fi
  available_mb=$((available_kb / 1024))
  fit=$((available_mb / per_job_mb))
  [ "$fit" -lt 1 ] && fit=1
  if [ "$fit" -lt "$processors" ]; then
    echo "$script: building with $fit jobs, not $processors: $available_mb MB of memory is free and a job" \
      "may take $per_job_mb MB (KV_JOBS=N sets the jobs)" >&2
    echo "$fit"
  else
    echo "$processors"
  fi
}

kv_build() {
  local script=$1 per_job_mb=$2 dir=$3
  shift 3
  local jobs
  jobs=$(kv_build_jobs "$script" "$per_job_mb") || return $?
  local log status=0
  log=$(mktemp)
  # The output is kept to look for a killed compiler once the build has failed.
  cmake --build "$dir" -j "$jobs" "$@" 2>&1 | tee "$log" >&2 || status=$?
  if [ "$status" -ne 0 ] &&
    grep -qE 'Killed signal terminated program|internal compiler error: Killed|terminated with signal 9|signal 9 \[Killed\]|^Killed$' "$log"; then
    local fewer=$((jobs / 2))
    [ "$fewer" -lt 1 ] && fewer=1
    echo "$script: a compiler was killed while building with $jobs jobs, most likely for want of memory;" \
      "build with fewer jobs, e.g. KV_JOBS=$fewer $0" >&2
  fi
  rm -f "$log"
  return "$status"
}
