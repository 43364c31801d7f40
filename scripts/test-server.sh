#!/usr/bin/env bash
# A private PostgreSQL server for the tests of the server backend:
#   test-server.sh start FOLDER   makes FOLDER, starts a server listening only on
#                                 a Unix socket in FOLDER (no network port)
#   test-server.sh stop FOLDER    stops it and removes FOLDER
# The tests reach it with VELDER_TEST_SERVER=FOLDER.  The server runs as an
# ordinary user: as root, as the user "postgres" (or "nobody").
set -euo pipefail
step=${1:?start or stop}
folder=${2:?the server folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL is not installed (package postgresql)" >&2; exit 1; }

as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    local user=postgres
    id "$user" >/dev/null 2>&1 || user=nobody
    runuser -u "$user" -- "$@"
  else
    "$@"
  fi
}

case "$step" in
start)
  "$0" stop "$folder" 2>/dev/null || true
  mkdir -p "$folder"
  [ "$(id -u)" -ne 0 ] || chmod 777 "$folder"
  as_server "$bin/initdb" -D "$folder/data" -U velder --auth=trust -E UTF8 --locale=C.UTF-8 \
    >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
  # the tests' own user comes in as it is; any other user gives its password
  printf 'local all velder trust\nlocal all all scram-sha-256\n' >"$folder/data/pg_hba.conf"
  as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-c listen_addresses='' -k $folder -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
    start >/dev/null || { cat "$folder/server.log" >&2; exit 1; }
  ;;
stop)
  if [ -f "$folder/data/postmaster.pid" ]; then
    as_server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null || true
  fi
  rm -rf "$folder"
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
