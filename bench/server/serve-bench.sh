#!/usr/bin/env bash
# quenlo-serve under load, beside nginx serving a static 200-byte JSON file with the same wrk
# settings, in one run, on loopback only, every load bounded in time (the machine is shared and
# noisy: the two servers alternate, and each figure comes with the server's CPU time):
#   - GET /v1/phone with keep-alive, 64 connections: requests/s and p99 against nginx;
#   - POST /v1/phone with 10,000 numbers a request: numbers/s;
#   - a fresh client's answer time while 256 other keep-alive connections are busy;
#   - reloads (SIGHUP and POST /admin/reload) under full load: failed requests;
#   - the server's memory (RSS) at rest and under load.
#   bench/server/serve-bench.sh [build-folder] [seconds] [rounds]
set -euo pipefail

build=${1:-build}
seconds=${2:-5}
rounds=${3:-2}
serve=$build/server/quenlo-serve
here=$(cd "$(dirname "$0")" && pwd)
for tool in wrk nginx python3; do
  command -v "$tool" >/dev/null || { echo "serve-bench: $tool is missing (scripts/setup test)"; exit 1; }
done

work=$(mktemp -d)
serve_pid= nginx_pid=
cleanup() {
  [ -n "$serve_pid" ] && kill "$serve_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# quenlo-serve, one thread per core.
"$serve" --listen=127.0.0.1:0 --port-file="$work/serve.port" 2>"$work/serve.log" &
serve_pid=$!
for _ in $(seq 200); do [ -s "$work/serve.port" ] && break; sleep 0.05; done
serve_url=http://127.0.0.1:$(cat "$work/serve.port")

# nginx with the same number of workers, a static file of 200 bytes.
mkdir -p "$work/www"
python3 -c 'import sys; body = "{\"records\":[{\"query\":\"13800138000\",\"status\":\"found\",\"key\":\"1380013\",\"province\":\"beijing\",\"city\":\"beijing\",\"area_code\":\"010\",\"carrier\":\"mobile\",\"message\":\"\"}]}"; sys.stdout.write(body + " " * (199 - len(body)) + "\n")' > "$work/www/phone.json"
# nginx's workers run as another user when it is started as root: let them read the file.
chmod a+rx "$work" "$work/www" && chmod a+r "$work/www/phone.json"
nginx_port=$(free_port)
cat > "$work/nginx.conf" <<CONF
worker_processes $(nproc);
daemon off;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/body; proxy_temp_path $work/proxy; fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi; scgi_temp_path $work/scgi;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$nginx_port;
    location / { root $work/www; default_type application/json; }
  }
}
CONF
nginx -e "$work/nginx-error.log" -c "$work/nginx.conf" &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nginx_port/phone.json" >/dev/null && break; sleep 0.05; done
nginx_url=http://127.0.0.1:$nginx_port

python3 "$here/serve_bench.py" --serve-pid "$serve_pid" --serve-url "$serve_url" \
  --nginx-pid "$nginx_pid" --nginx-url "$nginx_url" --seconds "$seconds" --rounds "$rounds" \
  --work "$work"
