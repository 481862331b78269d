# A Radicale calendar server for the runs of the real program, sourced
# after x_session.sh (it needs wait_for and HELPER_PIDS, so end_session
# ends it): start_radicale <workdir> starts one on a free 127.0.0.1 port
# with the user ann (password "secret", htpasswd), its storage and log in
# the work directory, waits until it listens and sets RADICALE_URL;
# false when it did not start. write_sync_account <workdir> [KEY=VALUE...]
# then gives the program an account on it: the password in a file of the
# owner alone, and a mindwick.ini without notifications plus the keys given.
start_radicale() {
  local dir="$1" port
  port="$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  printf 'ann:secret\n' >"$dir/users"
  radicale -C /dev/null --server-hosts "127.0.0.1:$port" --auth-type htpasswd \
    --auth-htpasswd-filename "$dir/users" --auth-htpasswd-encryption plain --auth-delay 0 \
    --rights-type owner_only --storage-filesystem-folder "$dir/collections" \
    >"$dir/radicale.log" 2>&1 &
  HELPER_PIDS+=($!)
  RADICALE_PORT="$port"
  RADICALE_URL="http://127.0.0.1:$port/"
  wait_for 200 radicale_listens
}
radicale_listens() {
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $RADICALE_PORT), 1)" \
    2>/dev/null
}
write_sync_account() {
  local dir="$1"
  shift
  printf 'secret\n' >"$dir/password"
  chmod 600 "$dir/password"
  {
    printf '[General]\n'
    printf '%s\n' "$@"
    printf 'Notify=0\nSyncUrl=%s\nSyncUser=ann\nSyncPasswordFile=%s\n' "$RADICALE_URL" "$dir/password"
  } >"$dir/mindwick.ini"
}
